// A small "key=value" per line text used to store one section of the device state.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zavro::emu {

class KeyValueText {
  public:
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    void set(const std::string& key, std::int64_t value) { values_[key] = std::to_string(value); }
    void set(const std::string& key, int value) { values_[key] = std::to_string(value); }
    void set(const std::string& key, bool value) { values_[key] = value ? "1" : "0"; }

    std::string text(const std::string& key, const std::string& fallback = {}) const;
    std::int64_t integer(const std::string& key, std::int64_t fallback = 0) const;
    int number(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }

    // Keys are sorted, so equal content always encodes to equal text.
    std::string encode() const;
    static KeyValueText decode(const std::string& encoded);

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace zavro::emu
