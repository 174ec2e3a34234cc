// Every exported function of the library by name, callable with arguments built from fuzz input.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "CallArguments.h"

namespace fuzzing {

struct ExportEntry {
    std::string_view name;
    std::int32_t (*invoke)(CallArguments& arguments);
};

std::span<const ExportEntry> exportTable();

}  // namespace fuzzing
