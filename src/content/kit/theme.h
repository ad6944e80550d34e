#pragma once

#include "engine/core/math.h"

/// The colours and measures that every screen shares. Gold means coins, green the main action and red danger.
namespace Shardvane::Content::Theme {

using Engine::Color;

inline constexpr Color kInk = Color::Hex(0x070a1c);
inline constexpr Color kScrim = kInk.WithAlpha(0.8f);

inline constexpr Color kText = Color::Hex(0xffffff);
inline constexpr Color kSoftText = Color::Hex(0xb9c8ea);
inline constexpr Color kDisabledText = Color::Hex(0x8a93b2);
inline constexpr Color kCyanText = Color::Hex(0x74ecff);
inline constexpr Color kGoldText = Color::Hex(0xffd95e);
inline constexpr Color kGreenText = Color::Hex(0x74f7a0);
inline constexpr Color kRedText = Color::Hex(0xff7a80);
inline constexpr Color kVioletText = Color::Hex(0xcd94ff);

// Tints for ribbons, rays, glows and bars.
inline constexpr Color kCyan = Color::Hex(0x2fe3ff);
inline constexpr Color kGold = Color::Hex(0xffc531);
inline constexpr Color kGreen = Color::Hex(0x3df07a);
inline constexpr Color kRed = Color::Hex(0xff3b5c);
inline constexpr Color kViolet = Color::Hex(0xb05cff);

// The type scale.
inline constexpr float kHugeSize = 120;
inline constexpr float kTitleSize = 76;
inline constexpr float kValueSize = 64;
inline constexpr float kHeadingSize = 56;
inline constexpr float kBodySize = 44;
inline constexpr float kCaptionSize = 36;
inline constexpr float kOutline = 0.08f;

inline constexpr float kSmallGap = 12;
inline constexpr float kGap = 28;
/// Kept clear along the edges of the screen.
inline constexpr float kScreenMargin = 36;
inline constexpr float kPanelWidth = 920;
inline constexpr float kIconSize = 72;
/// The least that a finger can be asked to hit.
inline constexpr float kTouchSize = 120;

} // namespace Shardvane::Content::Theme
