#pragma once

#include "platform/runtime/math.h"

// The colours of every screen. Green buys, gold is money, violet is an ad and grey is unavailable.
namespace brawnik::palette {

inline constexpr Color kInk = Color::Hex(0x2B2350);  // outlines, and text on light panels
inline constexpr Color kSoftInk = Color::Hex(0x77709B);
inline constexpr Color kWhite{};
inline constexpr Color kCream = Color::Hex(0xFFF6E4);  // panels
inline constexpr Color kSand = Color::Hex(0xF1E0C0);   // wells within panels

inline constexpr Color kGreen = Color::Hex(0x55D43F);
inline constexpr Color kGold = Color::Hex(0xFFC629);
inline constexpr Color kViolet = Color::Hex(0xA55CFF);
inline constexpr Color kGrey = Color::Hex(0xAAB0C4);
inline constexpr Color kBlue = Color::Hex(0x33A8FF);
inline constexpr Color kRed = Color::Hex(0xFF525E);
inline constexpr Color kOrange = Color::Hex(0xFF8F2B);
inline constexpr Color kPink = Color::Hex(0xFF6FB5);
inline constexpr Color kTeal = Color::Hex(0x22D1C0);

}  // namespace brawnik::palette
