#pragma once

// The order of the screen canvases: each covers those before it.
namespace brawnik::sort_order {

inline constexpr int kScreenEdge = -10;  // the fever's glow along the screen's edges, over what stands in the world
inline constexpr int kMarkers = 0;       // what follows the world: height lines, the ribbon, gift markers
inline constexpr int kHud = 10;
inline constexpr int kEffects = 15;  // floating gains and flying coins
inline constexpr int kModes = 20;    // the battle, paint mode, the creator
inline constexpr int kPages = 30;    // the shop and the upgrades
inline constexpr int kPurse = 35;    // muscle and money, which stay in sight over a page
inline constexpr int kPopups = 40;
inline constexpr int kTutorial = 50;
inline constexpr int kBanner = 60;
inline constexpr int kSystemDialogs = 70;
inline constexpr int kAds = 80;

}  // namespace brawnik::sort_order
