/*
 * Joins callbacks to the honor wall's requests and starts them. An answer passes through
 * Unwrapping, an error status through ReportingMessage to `onFailed`, and other failures go
 * straight to `onError`.
 */
#include "social/core/honor_wall/honor_wall_internal.h"

#include "platform/runtime/runtime.h"

namespace brawnik::social {

HonorWallInternal& HonorWallInternal::GetInstance() { return Service<HonorWallInternal>(); }

void HonorWallInternal::GetHonors(Callback<std::optional<HonorWallResponse>> onSuccess, ErrorCallback onFailed,
                                  ErrorCallback onError) const {
  // With status 201 `onSuccess` gets nullopt, even if the answer has a body.
  Start(_honorWallOps.GetHonors(Unwrapping(onSuccess, onError), ReportingMessage(onFailed), onError));
}

void HonorWallInternal::GrantHonor(int honorId, Callback<> onSuccess, ErrorCallback onFailed,
                                   ErrorCallback onError) const {
  Start(_honorWallOps.GrantHonor(honorId, Unwrapping<HonorWallGrantResponse>(IgnoringResult(onSuccess), onError),
                                 ReportingMessage(onFailed), onError));
}

}  // namespace brawnik::social
