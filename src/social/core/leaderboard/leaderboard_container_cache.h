/*
 * Names the generic cache for leaderboard containers and creates it behind a shared pointer.
 */
#pragma once

#include <memory>

#include "social/core/generic_caching_system.h"
#include "social/core/leaderboard/leaderboard_container.h"

namespace brawnik::social {

class LeaderboardContainerCache : public GenericCachingSystem<LeaderboardContainer> {
 public:
  using GenericCachingSystem::GenericCachingSystem;

  // `dataRequestAction` loads a container and must either deliver it or report an error; the
  // interval is in seconds.
  static std::shared_ptr<LeaderboardContainerCache> CreateInstance(Fetch dataRequestAction,
                                                                   int cachingIntervalSeconds) {
    return std::make_shared<LeaderboardContainerCache>(std::move(dataRequestAction), cachingIntervalSeconds);
  }
};

}  // namespace brawnik::social
