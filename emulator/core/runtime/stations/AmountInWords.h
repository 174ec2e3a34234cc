// An amount written out in Portuguese words, as a cheque states it: "cinquenta reais".
#pragma once

#include <cstdint>
#include <string>

#include "model/Settings.h"

namespace zavro::emu {

// Up to 999.999.999,99; the currency's names come from the configuration, cents are "centavo(s)".
std::string amountInWords(std::int64_t cents, const CurrencyNames& currency);

}  // namespace zavro::emu
