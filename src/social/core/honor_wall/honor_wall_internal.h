#pragma once

#include <optional>

#include "social/core/honor_wall/honor_wall_ops.h"
#include "social/core/social_data_store.h"

namespace brawnik::social {

// The honor wall's operations, with the backend's refusals (`onFailed`) told apart from other failures: a service.
class HonorWallInternal : public SocialDataStore {
 public:
  static HonorWallInternal& GetInstance();

  void GetHonors(Callback<std::optional<HonorWallResponse>> onSuccess, ErrorCallback onFailed,
                 ErrorCallback onError) const;
  void GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onFailed, ErrorCallback onError) const;

 private:
  const HonorWallOps _honorWallOps{};
};

}  // namespace brawnik::social
