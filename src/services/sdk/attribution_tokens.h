#pragma once

#include <string_view>

// The tokens of the SDK's fixed milestones. This game has none, so only dynamic events reach the attribution service.
namespace brawnik::AttributionTokens {

constexpr std::string_view FullScreenWatched_10, FullScreenWatched_25, FullScreenWatched_50;
constexpr std::string_view RewardedWatched_10, RewardedWatched_25, RewardedWatched_50;
constexpr std::string_view Level_20, Level_50, Level_100, Level_200, Level_300, Level_500, Level_1000;
constexpr std::string_view Timespend_30, Timespend_60, Timespend_120, Timespend_210;
constexpr std::string_view Revenue_1, Revenue_2, Revenue_5, Revenue_10;
constexpr std::string_view Ds_payment;

}  // namespace brawnik::AttributionTokens
