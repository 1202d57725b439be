#pragma once

#include <optional>

#include "platform/runtime/task.h"
#include "social/core/player.h"
#include "social/team/team_response.h"

namespace brawnik::social {

// The coming answer of the backend. It is empty when a success came without a body.
template <class Model>
using Answer = Task<std::optional<Model>>;

using TeamAnswer = Answer<TeamResponse>;

}  // namespace brawnik::social
