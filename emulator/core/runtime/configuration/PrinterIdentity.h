// Who the virtual printer is and whom it is registered to: fixed at the factory, the same in every
// answer and file that names them.
#pragma once

namespace zavro::emu::identity {

inline constexpr const char* kBrand = "ZAVRO";
inline constexpr const char* kModel = "EMU-1";
inline constexpr const char* kFirmware = "01.00.00";
// Twenty characters: the width every legal record gives a printer's serial number.
inline constexpr const char* kSerial = "ZV000000000000000001";
inline constexpr const char* kLibraryVersion = "01.00.00";
inline constexpr const char* kUserCnpj = "11222333000181";
inline constexpr const char* kUserStateRegistration = "000000000000";
inline constexpr int kUserNumber = 1;

}  // namespace zavro::emu::identity
