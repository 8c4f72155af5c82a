#pragma once
// The BIOS data area and BIOS state the programs read and write.
#include <cstdint>

namespace pc {

struct BiosData {
  static constexpr uint8_t kNumLock = 0x20;   // bit 5 of 0040:0017
  static constexpr uint8_t kCapsLock = 0x40;  // bit 6 of 0040:0017

  uint8_t KeyboardFlags = 0;        // 0040:0017
  uint8_t KeyboardFlags2 = 0;       // 0040:0018
  uint16_t EquipmentWord = 0x0020;  // 0040:0010, initial video mode 80 x 25 colour
  uint16_t ScreenColumns = 80;      // 0040:004A
  uint8_t CursorStart = 6;          // int 10h fn 01h CH; bit 5 hides the cursor
  uint8_t CursorEnd = 7;            // CL

  bool CursorVisible() const { return (CursorStart & 0x20) == 0; }

  bool NumLock() const { return (KeyboardFlags & kNumLock) != 0; }
  bool CapsLock() const { return (KeyboardFlags & kCapsLock) != 0; }
  // The BIOS toggles these bits on the lock keys and the programs may set
  // them; a frontend that knows the state of the real keys keeps them in
  // step through this.
  void SetLockKeys(bool numLock, bool capsLock) {
    KeyboardFlags = static_cast<uint8_t>((KeyboardFlags & ~(kNumLock | kCapsLock)) |
                                         (numLock ? kNumLock : 0) | (capsLock ? kCapsLock : 0));
  }
};

}  // namespace pc
