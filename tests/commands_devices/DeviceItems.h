// The 42 configuration, cheque, printer, authentication, system and display menu items as the
// tests expect them: the call each makes, the name in row T1 and the message boxes it shows.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "ExpectedArgument.h"

// What the double writes into every buffer and output integer while the table is walked.
inline constexpr char16_t kBufferPattern[] = u"0123456789";
inline constexpr std::int32_t kStoredIndex = 7;

struct DeviceItem {
    const char* component;
    const char* function;
    std::vector<ExpectedArgument> arguments;
    std::u16string reportedName;  // row T1 after the click
    std::vector<QString> messages;
};

const std::vector<DeviceItem>& deviceItems();
