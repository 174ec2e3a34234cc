// Queries of the printer's identity and settings, and the two the library answers by itself.
#include <cctype>
#include <optional>
#include <string>

#include "Answers.h"
#include "Arguments.h"
#include "CommandHelpers.h"
#include "DecimalText.h"
#include "DeviceInstance.h"
#include "ExecutionStatusTable.h"
#include "PrinterIdentity.h"
#include "TapeLayout.h"
#include "UnitDeclaracoesZavro.h"
#include "Utf16.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// Answers queries about the printer's identity, its settings and two texts that belong to the
// library. Identity and settings go through answerQuery, which receives the output buffer, its
// argument position and a function that makes the text; the two switches are written to a caller's
// integer by answerFlag. The error text and the library version use answerLocally and take nothing
// from DeviceState.
constexpr const char* kDecimals = "3,3";  // quantity, unit price
constexpr const char* kLineBreak = "\r\n";

std::string cliche(const DeviceState& state) {
    std::string text;
    for (const auto& line : state.settings.headerLines) {
        // The break is put before a line once there is text, so none follows the last line.
        text += (text.empty() ? "" : kLineBreak) + line;
    }
    return text;
}

// The reader is a plain function pointer, so the lambdas passed in cannot capture anything.
std::int32_t answerFlag(int32_t* flag, bool (*read)(const DeviceState&)) {
    // A null pointer is refused as field 1, before the device is read.
    if (flag == nullptr) {
        return resultCode(device().reject(
            CallResult::badField(1, ExecutionCode::MissingField, ParameterStatus::NotAPointer)));
    }
    // The integer is set inside the callback, to exactly 1 or 0; if the callback does not run, it
    // keeps its old value.
    return resultCode(device().read([&](const DeviceState& state) {
        *flag = read(state) ? 1 : 0;
        return CallResult::success();
    }));
}

// One to four hexadecimal digits, as the status text writes execution codes.
std::optional<std::uint16_t> hexCode(const std::string& text) {
    // At most four digits, so the result fits in 16 bits and the final cast drops nothing.
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (const char c : text) {
        // The cast keeps isdigit defined for bytes above 127. A character outside the three ranges
        // gives -1 and refuses the whole text.
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                      : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        // "0A2" goes through 0 and 10 to 10 * 16 + 2 = 162.
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

extern "C" {

int32_t ZAVRO_Obter_Dados_Usuario(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        return std::string("CNPJ:") + identity::kUserCnpj + " IE:" + identity::kUserStateRegistration +
               " USUARIO:" + zeroPadded(identity::kUserNumber, 2);
    });
}

int32_t ZAVRO_Obter_Dados_Impressora(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) {
        return std::string("MARCA:") + identity::kBrand + " MODELO:" + identity::kModel +
               " FIRMWARE:" + identity::kFirmware + " SERIE:" + identity::kSerial;
    });
}

int32_t ZAVRO_Obter_Cliche_Usuario(char16_t* out) {
    return answerQuery(out, 1, cliche);
}

int32_t ZAVRO_Obter_Numero_ECF_Loja(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) {
        // ECF 2 in store 35 gives "002/0035".
        return zeroPadded(s.settings.ecfNumber, 3) + "/" + zeroPadded(s.settings.storeNumber, 4);
    });
}

int32_t ZAVRO_Obter_Simbolo_Moeda(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return s.settings.currencySymbol; });
}

int32_t ZAVRO_Obter_Casas_Decimais(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState&) { return std::string(kDecimals); });
}

int32_t ZAVRO_Obter_Caracteres_Linha(char16_t* out) {
    // The width is the constant kTapeColumns, not a setting, written with three digits.
    return answerQuery(out, 1, [](const DeviceState&) { return zeroPadded(kTapeColumns, 3); });
}

int32_t ZAVRO_Obter_Operador(char16_t* out) {
    return answerQuery(out, 1, [](const DeviceState& s) { return s.settings.operatorName; });
}

int32_t ZAVRO_Obter_Estado_Corte_Papel(int32_t* flag) {
    return answerFlag(flag, [](const DeviceState& s) { return s.settings.paperCut; });
}

int32_t ZAVRO_Obter_Estado_Horario_Verao(int32_t* flag) {
    return answerFlag(flag, [](const DeviceState& s) { return s.settings.daylightSaving; });
}

int32_t ZAVRO_Obter_Mensagem_Erro(const char16_t* code, char16_t* out) {
    Arguments args;
    const auto value = hexCode(args.required(1, code));
    // Reports a bad code only if the argument itself was accepted, so a missing one keeps its own
    // fault.
    if (args.ok() && !value) {
        args.fail(CallResult::badField(1, ExecutionCode::InvalidHexField));
    }
    // The code is dereferenced inside the callback, which therefore must not run when args holds a
    // fault. The text is converted to UTF-8 before it is handed over.
    return answerLocally(args, out, 2, [&] { return toUtf8(executionStatusText(*value)); });
}

int32_t ZAVRO_Obter_Versao_DLL(char16_t* out) {
    return answerLocally(out, 1, identity::kLibraryVersion);
}

}  // extern "C"
