// A small "key=value" per line text: one section of the device state in the first store layout.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zavro::emu {

class KeyValueText {
  public:
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    std::int64_t integer(const std::string& key, std::int64_t fallback = 0) const;
    int number(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    const std::map<std::string, std::string>& entries() const { return values_; }

    static KeyValueText decode(const std::string& encoded);

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace zavro::emu
