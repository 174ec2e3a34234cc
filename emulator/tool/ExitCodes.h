// What zavro-emu exits with: 0 done, 1 the folder, the memory or the change refused, 2 usage.
#pragma once

namespace zavro::emu::tool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

}  // namespace zavro::emu::tool
