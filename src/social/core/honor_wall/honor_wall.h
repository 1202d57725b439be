#pragma once

#include <optional>

#include "platform/runtime/callback.h"
#include "social/core/honor_wall/honor.h"

namespace brawnik::social {

class HonorWallInternal;

// The game's honors: a service. `onError` hears the backend's message when it refuses, or else the transport's.
class HonorWall {
 public:
  static HonorWall& Instance();

  HonorWall();

  // `onSuccess` gets nothing when the backend's answer holds no list.
  void GetHonors(Callback<std::optional<HonorWallResponse>> onSuccess, ErrorCallback onError) const;
  void GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onError) const;

 private:
  const HonorWallInternal& _honorWallInternal;
};

}  // namespace brawnik::social
