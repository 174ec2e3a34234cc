// The serial family: opening, closing and probing the virtual port.
#include <string>

#include "AnswerWriter.h"
#include "DeviceInstance.h"
#include "UnitDeclaracoesZavro.h"
#include "model/DecimalText.h"

using namespace zavro::emu;
using namespace zavro::emu::exports;

namespace {

constexpr std::size_t kSpeedWidth = 6;  // "115200", the widest speed
constexpr std::size_t kPortWidth = 4;

}  // namespace

extern "C" {

int32_t ZAVRO_Serial_Abrir_Porta(int32_t speed, int32_t port) {
    return resultCode(device().openPort(speed, port));
}

int32_t ZAVRO_Serial_Abrir_Fechar_Porta_CMD(int32_t speed, int32_t port) {
    // Takes the same arguments as ZAVRO_Serial_Abrir_Porta but asks for the PerCommand mode, where
    // that export leaves the mode to openPort's default.
    return resultCode(device().openPort(speed, port, SerialPort::Mode::PerCommand));
}

int32_t ZAVRO_Serial_Abrir_PortaAD(char16_t* speedFound, char16_t* portFound) {
    AnswerWriter speedBuffer(speedFound);
    AnswerWriter portBuffer(portFound);
    if (!speedBuffer.valid() || !portBuffer.valid()) {
        // Names the first bad argument: 1 when the speed pointer is bad, even if both are, and 2
        // only when the speed pointer is good.
        const int field = speedBuffer.valid() ? 2 : 1;
        return resultCode(device().reject(
            CallResult::badField(field, ExecutionCode::MissingField, ParameterStatus::NotAPointer)));
    }
    // The room of both answers is checked before the port is touched: a call that fails opens nothing.
    if (speedBuffer.capacity() < kSpeedWidth || portBuffer.capacity() < kPortWidth) {
        // Again the speed goes first: field 2 is reported only when the speed has its six
        // characters and the port lacks its four.
        return resultCode(device().reject(
            CallResult::badField(speedBuffer.capacity() < kSpeedWidth ? 1 : 2, ExecutionCode::FieldTooLong)));
    }
    int speed = 0;
    int port = 0;
    const CallResult opened = device().openPortAutomatically(speed, port);
    // Both buffers are written only after a successful opening. The speed goes out unpadded and
    // the port in four digits: 9600 on port 3 gives "9600" and "0003".
    if (opened.ok()) {
        speedBuffer.write(std::to_string(speed));
        portBuffer.write(zeroPadded(port, kPortWidth));
    }
    return resultCode(opened);
}

int32_t ZAVRO_Serial_Abrir_PortaEx(void) {
    return resultCode(device().openPortWithLastSettings());
}

int32_t ZAVRO_Serial_Fechar_Porta(void) {
    return resultCode(device().closePort());
}

int32_t ZAVRO_Serial_Obter_Estado_Com(void) {
    return resultCode(device().portStatus());
}

}  // extern "C"
