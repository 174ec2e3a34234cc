/*
 * Builds and checks the CMC-7 line of a cheque. The line has three digit groups, and the check
 * digits of the first two are crossed: each stands in the group after or before the one it covers.
 * cmc7Line and cmc7Valid must agree on these positions, and both rely on cmc7CheckDigit.
 */
#include "runtime/stations/Cmc7.h"

#include <algorithm>

#include "model/DecimalText.h"

namespace zavro::emu {

namespace {

char digitChar(int digit) {
    return static_cast<char>('0' + digit);
}

}  // namespace

// For "0010001" the two ones fall on weight 2, giving a sum of 4 and the digit 6. A product of 10
// counts as 1 + 0.
int cmc7CheckDigit(std::string_view digits) {
    int sum = 0;
    int weight = 2;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        const int product = (*it - '0') * weight;
        sum += product / 10 + product % 10;
        weight = weight == 2 ? 1 : 2;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10;
}

// The default identity gives "<00100018<0180000015>600001234566:", where 8 checks the second
// group, the first 6 checks the bank and agency, and the last 6 the account. The length is 34 only
// while each field fits its padded width.
std::string cmc7Line(const ChequeIdentity& cheque) {
    const std::string bankAgency = zeroPadded(cheque.bank, 3) + zeroPadded(cheque.agency, 4);
    const std::string middle = zeroPadded(cheque.clearingCode, 3) + zeroPadded(cheque.number, 6) +
                               zeroPadded(cheque.typification, 1);
    const std::string account = zeroPadded(cheque.account, 10);
    return "<" + bankAgency + digitChar(cmc7CheckDigit(middle)) + "<" + middle + ">" +
           digitChar(cmc7CheckDigit(bankAgency)) + account + digitChar(cmc7CheckDigit(account)) + ":";
}

bool cmc7Valid(std::string_view line) {
    // The size is tested first, so the fixed positions that follow exist.
    if (line.size() != 34 || line[0] != '<' || line[9] != '<' || line[20] != '>' || line[33] != ':') {
        return false;
    }
    const std::string_view group1 = line.substr(1, 8);
    const std::string_view group2 = line.substr(10, 10);
    const std::string_view group3 = line.substr(21, 12);
    const auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // The check digit arithmetic subtracts '0' from each character, so it means something only for
    // digits.
    if (!digits(group1) || !digits(group2) || !digits(group3)) {
        return false;
    }
    return group1[7] - '0' == cmc7CheckDigit(group2) &&
           group3[0] - '0' == cmc7CheckDigit(group1.substr(0, 7)) &&
           group3[11] - '0' == cmc7CheckDigit(group3.substr(1, 10));
}

}  // namespace zavro::emu
