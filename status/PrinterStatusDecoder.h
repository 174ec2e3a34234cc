// Row T4: the printer-status word decoded into its texts, each ending in " - ".
#pragma once

#include <QString>
#include <cstdint>

QString decodePrinterStatus(std::uint16_t word);
