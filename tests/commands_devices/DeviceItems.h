// The 42 configuration, cheque, printer, authentication, system and display menu items as the
// tests expect them: the call each makes, the name in row T1 and the message boxes it shows.
#pragma once

#include <vector>

#include "ExpectedMenuItem.h"

const std::vector<ExpectedMenuItem>& deviceItems();
