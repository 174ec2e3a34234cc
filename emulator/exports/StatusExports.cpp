// The status query: 20 single-byte characters, read by the program after every command.
#include <cstring>

#include "DeviceInstance.h"
#include "DeviceStatus.h"
#include "UnitDeclaracoesZavro.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

// The caller must offer 20 characters before any NUL; reading stops at the first NUL found.
bool roomForStatus(const char* statusText) {
    if (statusText == nullptr) {
        return false;
    }
    for (std::size_t i = 0; i < kStatusTextLength; ++i) {
        if (statusText[i] == '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" {

// Changes nothing, not even the last outcome: the program calls it to look, never to act.
int32_t ZAVRO_Obter_Estado_Impressora(char* statusText) {
    if (!roomForStatus(statusText)) {
        return 1;
    }
    const auto fields = device().status();
    if (!fields) {
        return 1;
    }
    const auto text = formatStatusText(*fields);
    std::memcpy(statusText, text.data(), text.size());
    return 0;
}

}  // extern "C"
