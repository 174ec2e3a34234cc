// The 56 fiscal report and query items as the tests expect them: call, arguments, panel name, boxes.
#pragma once

#include <vector>

#include "ExpectedMenuItem.h"

namespace queries {

const std::vector<ExpectedMenuItem>& queryItems();

}  // namespace queries
