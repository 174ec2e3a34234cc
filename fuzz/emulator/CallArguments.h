// The arguments of one fuzzed call, taken field by field from one input line and built the
// way a caller builds them. Every buffer is allocated to its exact size, so a write past it
// is caught by the address sanitizer, and its terminator is checked after the call.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace fuzzing {

class CallArguments {
  public:
    explicit CallArguments(std::vector<std::string_view> fields) : fields_(std::move(fields)) {}

    // One typed argument from the next field; a missing field gives the caller's usual value.
    template <typename T>
    T next();

    // True when every output buffer still ends with its NUL where the caller put it.
    bool terminatorsIntact() const;

  private:
    std::string_view nextField(bool& present);
    const char16_t* text();
    char16_t* outputBuffer();
    char* statusBuffer();
    std::int32_t* outInteger();
    std::int64_t integer(std::int64_t missing);

    std::vector<std::string_view> fields_;
    std::size_t position_ = 0;
    std::vector<std::unique_ptr<char16_t[]>> texts_;
    std::vector<std::unique_ptr<char[]>> statusTexts_;
    std::vector<std::unique_ptr<std::int32_t>> integers_;
    std::vector<const char16_t*> wideTerminators_;
    std::vector<const char*> narrowTerminators_;
};

template <>
inline const char16_t* CallArguments::next<const char16_t*>() {
    return text();
}
template <>
inline char16_t* CallArguments::next<char16_t*>() {
    return outputBuffer();
}
template <>
inline char* CallArguments::next<char*>() {
    return statusBuffer();
}
template <>
inline std::int32_t* CallArguments::next<std::int32_t*>() {
    return outInteger();
}
template <>
inline std::int32_t CallArguments::next<std::int32_t>() {
    return static_cast<std::int32_t>(integer(0));
}
template <>
inline std::intptr_t CallArguments::next<std::intptr_t>() {
    return static_cast<std::intptr_t>(integer(0x10001));
}

}  // namespace fuzzing
