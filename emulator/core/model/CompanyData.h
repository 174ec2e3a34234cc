// The company data a technician records for the tax authority's files.
#pragma once

#include <string>

namespace zavro::emu {

struct CompanyData {
    std::string name;
    std::string street;
    std::string number;
    std::string complement;
    std::string district;
    std::string city;
    std::string postalCode;
    std::string state;
    std::string phone;
    std::string fax;
    std::string contact;

    bool operator==(const CompanyData&) const = default;
};

}  // namespace zavro::emu
