/*
 * Forwards the host's calls to the shared HonorWallInternal, whose reference is bound once, when
 * the service is constructed.
 */
#include "social/core/honor_wall/honor_wall.h"

#include "platform/runtime/runtime.h"
#include "social/core/honor_wall/honor_wall_internal.h"

namespace brawnik::social {

HonorWall& HonorWall::Instance() { return Service<HonorWall>(); }

HonorWall::HonorWall() : _honorWallInternal(HonorWallInternal::GetInstance()) {}

void HonorWall::GetHonors(Callback<std::optional<HonorWallResponse>> onSuccess, ErrorCallback onError) const {
  // The same callback serves as `onFailed` and `onError`, which merges refusals and other failures
  // into one channel for the host.
  _honorWallInternal.GetHonors(onSuccess, onError, onError);
}

void HonorWall::GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onError) const {
  _honorWallInternal.GrantHonor(honorId, onSuccess, onError, onError);
}

}  // namespace brawnik::social
