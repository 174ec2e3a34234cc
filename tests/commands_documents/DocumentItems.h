// What each item of the serial, fiscal and non-fiscal groups must send and show: one row per item.
#pragma once

#include <vector>

#include "ExpectedMenuItem.h"

const std::vector<ExpectedMenuItem>& documentItems();
