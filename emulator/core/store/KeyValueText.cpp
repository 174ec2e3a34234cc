/*
 * Parses text of one key=value pair per line into a map and reads typed values back out. decode
 * fills the map; number and flag both go through integer, so a missing key and an unreadable
 * number end alike, in the caller's fallback.
 */
#include "store/KeyValueText.h"

#include <charconv>

namespace zavro::emu {

namespace {

// Values were stored with line breaks and backslashes escaped, so one entry stays one line.
std::string unescape(const std::string& stored) {
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // A backslash with nothing after it is kept as it stands.
        if (stored[i] != '\\' || i + 1 == stored.size()) {
            out += stored[i];
            continue;
        }
        const char next = stored[++i];
        // Any other escaped character stands for itself, which turns a doubled backslash into one.
        out += next == 'n' ? '\n' : (next == 'r' ? '\r' : next);
    }
    return out;
}

}  // namespace

std::string KeyValueText::text(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

std::int64_t KeyValueText::integer(const std::string& key, std::int64_t fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    std::int64_t value = fallback;
    const auto& digits = found->second;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole value must be a number: "12x" stops at the x and gives the fallback, as empty or
    // overflowing text does.
    return error == std::errc() && end == digits.data() + digits.size() ? value : fallback;
}

int KeyValueText::number(const std::string& key, int fallback) const {
    return static_cast<int>(integer(key, fallback));
}

bool KeyValueText::flag(const std::string& key, bool fallback) const {
    return integer(key, fallback ? 1 : 0) != 0;
}

KeyValueText KeyValueText::decode(const std::string& encoded) {
    KeyValueText result;
    std::size_t start = 0;
    while (start < encoded.size()) {
        std::size_t end = encoded.find('\n', start);
        if (end == std::string::npos) {
            end = encoded.size();
        }
        const std::string line = encoded.substr(start, end - start);
        // Only the first '=' splits, so a=b=c stores b=c under a. A repeated key keeps its last
        // value.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            result.values_[line.substr(0, equals)] = unescape(line.substr(equals + 1));
        }
        start = end + 1;
    }
    return result;
}

}  // namespace zavro::emu
