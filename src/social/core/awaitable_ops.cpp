#include "social/core/awaitable_ops.h"

#include "services/sdk/remote_config.h"

namespace brawnik::social {

int AwaitableOps::Timeout() const { return RemoteConfig::GetInt(timeoutKey_, 30); }

}  // namespace brawnik::social
