// Checks the company data a technician records: every field's size and the postal code and state.
#pragma once

#include "model/CallResult.h"
#include "model/CompanyData.h"

namespace zavro::emu {

// Fields are numbered as the command takes them: 1 name ... 11 contact.
CallResult checkCompanyData(const CompanyData& data);

}  // namespace zavro::emu
