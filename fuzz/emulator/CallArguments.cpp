/*
 * Turns the fields of one input line into the arguments of a C call and owns the memory behind
 * them. Each request consumes the next field, so the order of requests decides which argument a
 * field feeds. The object must outlive the call, because the pointers it gives out and the
 * terminators it checks afterwards lie in its own buffers.
 */
#include "CallArguments.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "LooseUtf8.h"

namespace fuzzing {
namespace {

// Large enough for every answer the library gives; what a missing buffer field stands for.
constexpr std::size_t kDefaultBlanks = 1024;
// Bounds the allocation: a field of 9999999 gives 4096 blanks, and a negative one gives none.
constexpr std::size_t kMaxBlanks = 4096;
constexpr std::size_t kStatusLength = 20;

// The whole field must be a number that fits: "12x", an empty field and an overflowing value are
// all refused.
bool parseInteger(std::string_view field, std::int64_t& value) {
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end;
}

// Arbitrary text still picks an integer, so random bytes reach every value.
std::int64_t hashed(std::string_view field) {
    std::uint32_t hash = 2166136261u;
    for (const char c : field) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

std::unique_ptr<char16_t[]> terminated(const std::u16string& content) {
    auto buffer = std::make_unique<char16_t[]>(content.size() + 1);
    std::copy(content.begin(), content.end(), buffer.get());
    buffer[content.size()] = u'\0';
    return buffer;
}

}  // namespace

// Past the last field the position stays put and `present` is false, which separates a missing
// field from an empty one.
std::string_view CallArguments::nextField(bool& present) {
    present = position_ < fields_.size();
    return present ? fields_[position_++] : std::string_view();
}

std::int64_t CallArguments::integer(std::int64_t missing) {
    bool present = false;
    const std::string_view field = nextField(present);
    if (!present) {
        return missing;
    }
    std::int64_t value = 0;
    // An empty field is hashed, not treated as missing: it gives -2128831035.
    return parseInteger(field, value) ? value : hashed(field);
}

const char16_t* CallArguments::text() {
    bool present = false;
    const std::string_view field = nextField(present);
    // Growing the vector moves the owners, not the arrays, so pointers given out earlier stay
    // valid.
    texts_.push_back(terminated(decodeLooseUtf8(field)));
    return texts_.back().get();
}

// A number gives that many blanks, as the program passes; any other text is passed as the
// buffer's content, so the library also meets buffers that do not hold blanks.
char16_t* CallArguments::outputBuffer() {
    bool present = false;
    const std::string_view field = nextField(present);
    std::int64_t blanks = kDefaultBlanks;
    std::u16string content;
    if (!present || parseInteger(field, blanks)) {
        content.assign(static_cast<std::size_t>(std::clamp<std::int64_t>(blanks, 0, kMaxBlanks)), u' ');
    } else {
        content = decodeLooseUtf8(field);
    }
    texts_.push_back(terminated(content));
    // Taken from the content's length, so a NUL inside the content does not shift the position
    // checked.
    wideTerminators_.push_back(texts_.back().get() + content.size());
    return texts_.back().get();
}

char* CallArguments::statusBuffer() {
    bool present = false;
    // The field is consumed but its text ignored, which keeps later arguments aligned with their
    // fields.
    nextField(present);
    auto buffer = std::make_unique<char[]>(kStatusLength + 1);
    std::memset(buffer.get(), ' ', kStatusLength);
    buffer[kStatusLength] = '\0';
    narrowTerminators_.push_back(buffer.get() + kStatusLength);
    statusTexts_.push_back(std::move(buffer));
    return statusTexts_.back().get();
}

std::int32_t* CallArguments::outInteger() {
    integers_.push_back(std::make_unique<std::int32_t>(static_cast<std::int32_t>(integer(0))));
    return integers_.back().get();
}

bool CallArguments::terminatorsIntact() const {
    return std::all_of(wideTerminators_.begin(), wideTerminators_.end(),
                       [](const char16_t* nul) { return *nul == u'\0'; }) &&
           std::all_of(narrowTerminators_.begin(), narrowTerminators_.end(),
                       [](const char* nul) { return *nul == '\0'; });
}

}  // namespace fuzzing
