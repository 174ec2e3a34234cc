/*
 * Checks the company data in two passes and answers with the first field that fails. A table first
 * drives the checks for missing and overlong text, then the postal code, the state and the two
 * telephone numbers are checked for their form. Nothing is changed here, so a refusal leaves only
 * the result to pass on.
 */
#include "runtime/configuration/CompanyDataCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "runtime/paper/TapeLayout.h"

namespace zavro::emu {

namespace {

// The position in kRules is the field's number less one, so reordering the table would change the
// numbers reported, and the fixed 7 to 10 used further down would no longer match it.
struct FieldRule {
    std::string CompanyData::*member;
    std::size_t maxColumns;
    bool required;
};

// In the command's argument order.
constexpr std::array kRules{
    FieldRule{&CompanyData::name, 40, true},      FieldRule{&CompanyData::street, 40, true},
    FieldRule{&CompanyData::number, 6, true},     FieldRule{&CompanyData::complement, 20, false},
    FieldRule{&CompanyData::district, 20, false}, FieldRule{&CompanyData::city, 30, true},
    FieldRule{&CompanyData::postalCode, 9, true}, FieldRule{&CompanyData::state, 2, true},
    FieldRule{&CompanyData::phone, 12, false},    FieldRule{&CompanyData::fax, 12, false},
    FieldRule{&CompanyData::contact, 28, false},
};

// The 27 federative units.
constexpr std::array<std::string_view, 27> kStates{"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                                   "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                                   "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

// True for an empty text, which lets the optional phone and fax stay empty; the postal code check
// tests the length itself.
bool digitsOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "07350-410" or "07350410".
bool validPostalCode(std::string_view code) {
    if (code.size() == 9 && code[5] == '-') {
        return digitsOnly(code.substr(0, 5)) && digitsOnly(code.substr(6));
    }
    return code.size() == 8 && digitsOnly(code);
}

// An empty text counts as blank too, since no character other than a space is found in it.
bool blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

CallResult checkCompanyData(const CompanyData& data) {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        const FieldRule& rule = kRules[i];
        const std::string& value = data.*rule.member;
        const int field = static_cast<int>(i) + 1;
        if (rule.required && blank(value)) {
            return CallResult::badField(field, ExecutionCode::RequiredField, ParameterStatus::EmptyText);
        }
        // Counts columns as displayWidth() measures them, not the bytes that value.size() would
        // give.
        if (displayWidth(value) > rule.maxColumns) {
            return CallResult::badField(field, ExecutionCode::FieldTooLong);
        }
    }
    if (!validPostalCode(data.postalCode)) {
        return CallResult::badField(7, ExecutionCode::InvalidAddress);
    }
    if (std::find(kStates.begin(), kStates.end(), data.state) == kStates.end()) {
        return CallResult::badField(8, ExecutionCode::InvalidAddress);
    }
    if (!digitsOnly(data.phone) || !digitsOnly(data.fax)) {
        // Phone is field 9 and fax is field 10; when both are wrong, phone is the one reported.
        return CallResult::badField(digitsOnly(data.phone) ? 10 : 9, ExecutionCode::InvalidNumericField);
    }
    return CallResult::success();
}

}  // namespace zavro::emu
