// Writing a command's answer into the caller's buffer, with the checks every answering command shares.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "AnswerWriter.h"
#include "Arguments.h"
#include "runtime/device/Device.h"

namespace zavro::emu::exports {

// A pure query: reads the state, writes the answer into the buffer (argument `field`). Nothing is stored.
std::int32_t answerQuery(char16_t* buffer, int field,
                         const std::function<std::string(const DeviceState&)>& answer);

// A query that can fail: `answer` fills the text or returns the code that refuses the call.
std::int32_t answerQueryOrFail(char16_t* buffer, int field,
                               const std::function<CallResult(const DeviceState&, std::string&)>& answer);

// As answerQuery and answerQueryOrFail, unless an argument was refused: then nothing is read.
std::int32_t answerQuery(const Arguments& args, char16_t* buffer, int field,
                         const std::function<std::string(const DeviceState&)>& answer);
std::int32_t answerQueryOrFail(const Arguments& args, char16_t* buffer, int field,
                               const std::function<CallResult(const DeviceState&, std::string&)>& answer);

// A count of the day or of the memories (lines, items, readings): six digits.
std::int32_t answerCount(char16_t* buffer, std::int64_t (*read)(const DeviceState&));

// Answered by the library itself, without the printer (no port needed).
std::int32_t answerLocally(char16_t* buffer, int field, const std::string& answer);
// As answerLocally, unless an argument was refused.
std::int32_t answerLocally(const Arguments& args, char16_t* buffer, int field,
                           const std::function<std::string()>& answer);

// Refuses a missing buffer, or one too small for `needed` characters, before the command runs.
bool checkBuffer(const AnswerWriter& buffer, int field, std::size_t needed, CallResult& refusal);

// Widths of the fixed answer fields.
inline constexpr std::size_t kAmountWidth = 14;
inline constexpr std::size_t kGrandTotalWidth = 18;

}  // namespace zavro::emu::exports
