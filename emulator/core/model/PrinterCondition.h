// The mechanical state of the printer, as the control tool or the commands leave it.
#pragma once

#include <cstdint>

#include "model/CallResult.h"

namespace zavro::emu {

// Which station the head is working on; the values are the station field of the printer word.
enum class Station : std::uint8_t {
#define ZAVRO_PRINTER_FLAG(bit, name, text)
#define ZAVRO_PRINTER_STATION(value, name, text) name = value,
#include "PrinterWord.def"
};

// The printer word's bits, one named constant per flag of the table the program decodes.
enum class PrinterFlag : std::uint16_t {
#define ZAVRO_PRINTER_FLAG(bit, name, text) name = bit,
#define ZAVRO_PRINTER_STATION(value, name, text)
#include "PrinterWord.def"
};

constexpr std::uint16_t bitOf(PrinterFlag flag) {
    return static_cast<std::uint16_t>(flag);
}

struct PrinterCondition {
    bool offline = false;
    bool printError = false;
    bool coverOpen = false;
    bool drawerOpen = false;
    bool paperOut = false;
    bool paperLow = false;
    bool linkBroken = false;  // the cable is "pulled": the status query itself fails
    Station station = Station::Receipt;
    std::uint16_t chequeSensors = 0;  // bits 4 to 8 of the word, owned by the cheque station

    // The 16-bit printer word of the status text.
    std::uint16_t word() const;

    // Whether a command that prints can run now, and the code to report when it cannot.
    CallResult readyToPrint() const;

    bool operator==(const PrinterCondition&) const = default;
};

}  // namespace zavro::emu
