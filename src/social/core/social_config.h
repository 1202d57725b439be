/*
 * Holds the choice of backend environment, production unless the host changes it.
 */
#pragma once

#include "services/sdk/tolvane_environment.h"

namespace brawnik::social {

struct SocialConfig {
  TolvaneEnvironment tolvaneEnvironment = TolvaneEnvironment::Production;
};

}  // namespace brawnik::social
