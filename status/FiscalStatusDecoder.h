// Row T5: the fiscal-status word decoded into its texts, each ending in " - ".
#pragma once

#include <QString>
#include <cstdint>

QString decodeFiscalStatus(std::uint16_t word);
