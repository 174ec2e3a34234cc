// The CMC-7 line printed at the foot of a Brazilian cheque, with its three check digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zavro::emu {

struct ChequeIdentity {
    int bank = 1;
    int agency = 1;
    int clearingCode = 18;
    std::int64_t number = 1;
    int typification = 5;
    std::int64_t account = 123456;
};

// Modulus 10, weights 2 and 1 from the right, digits of each product summed.
int cmc7CheckDigit(std::string_view digits);

// "<BBBAAAAD<CCCNNNNNNT>DCCCCCCCCCCD:": group 1 bank and agency with the check digit of group 2,
// group 2 clearing code, number and typification, group 3 the check digit of group 1, the account and
// its own check digit.
std::string cmc7Line(const ChequeIdentity& cheque);

// Whether a 34-character line with separators carries the right three check digits.
bool cmc7Valid(std::string_view line);

}  // namespace zavro::emu
