#pragma once

#include <cstdint>

// A colour is either a plain value with red in the lowest byte, then green,
// then blue, or a system colour: the flag bit set and a system colour index
// below it, resolved against the desktop's current colours when it is used.
using TColor = std::uint32_t;

inline constexpr TColor SystemColorFlag = 0x80000000u;
inline constexpr TColor clWindowText = SystemColorFlag | 8;  // text in windows
inline constexpr TColor clBtnFace = SystemColorFlag | 15;    // face of buttons and dialogs
inline constexpr TColor clWindow = SystemColorFlag | 5;      // background of edit fields

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}
constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool IsSystemColor(TColor c) { return (c & SystemColorFlag) != 0; }

// The plain value of a colour: a system colour is looked up in the running
// desktop's palette now; a plain colour is returned as it is.
TColor ColorToRGB(TColor color);
