/*
 * Builds the honor wall's request bodies and returns each POST as a Routine that the caller still
 * has to start.
 */
#pragma once

#include "social/core/generic_response_ops.h"
#include "social/core/honor_wall/honor.h"
#include "social/core/social_base_data.h"

namespace brawnik::social {

struct HonorWallGrantRequest : SocialBaseData {
  explicit HonorWallGrantRequest(int id) : id(id) {}

  int id;

  // This hides the base's MapJson rather than overriding it, so the base has to be called by hand
  // or its fields would be missing from the body.
  void MapJson(JsonMapper& json) {
    SocialBaseData::MapJson(json);
    json("id", id);
  }
};

struct HonorWallGrantResponse {
  void MapJson(JsonMapper&) {}
};

// The honor wall's two requests. Neither has a time-out.
class HonorWallOps : public GenericResponseOps {
 public:
  Routine GetHonors(ResponseCallback<HonorWallResponse> onResponse, AnswerCallback onFailedResponse,
                    ErrorCallback onError) const {
    // Post takes `onError` before `onFailedResponse`, the reverse of the parameters here.
    return Post(Endpoints().HonorWallEp, SocialBaseData{}, onResponse, onError, onFailedResponse);
  }

  Routine GrantHonor(int honorId, ResponseCallback<HonorWallGrantResponse> onResponse, AnswerCallback onFailedResponse,
                     ErrorCallback onError) const {
    return Post(Endpoints().HonorWallGrantEp, HonorWallGrantRequest{honorId}, onResponse, onError, onFailedResponse);
  }
};

}  // namespace brawnik::social
