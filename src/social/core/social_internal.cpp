/*
 * Fetches the local profile at start-up, keeps it in memory and in the store, and falls back on
 * the stored copy when the fetch fails. Fetches and updates both draw a number from
 * `profileAnswer_` when sent and present it when answered, so that an older answer cannot
 * overwrite a newer profile. SetPlayer is where a received profile enters memory and the store.
 */
#include "social/core/social_internal.h"

#include "platform/runtime/fault.h"
#include "services/sdk/tolvane_log.h"

namespace brawnik::social {
namespace {

constexpr const char* kLogTag = "Social";

void FailStart(const ErrorCallback& onError, const std::string& error) {
  CallIfSet(onError, error);
  TolvaneLog::LogError(kLogTag, error);
}

}  // namespace

void SocialInternal::Init(const social::SocialConfig& socialConfig, Callback<> onSuccess, ErrorCallback onError) {
  socialConfig_ = socialConfig;
  // The flag is set by a successful fetch, so Init may be repeated after an offline start.
  if (_isInitialized) return FailStart(onError, "Multiple init requested");

  InitPlayer(onSuccess, [=, this](const std::string& error) {
    // Player() reads the store if need be. A stored social id turns the failed fetch into a
    // success; an empty one passes the error on.
    if (Player().socialId.empty()) return FailStart(onError, error);
    CallIfSet(onSuccess);
  });
}

// Both handlers are guarded: the transport would take an exception in one for a failed fetch, and start the client
// again, offline.
void SocialInternal::InitPlayer(Callback<> onResponse, ErrorCallback onError) {
  const auto fail = [=, this](const std::string& error) {
    TolvaneLog::LogError(kLogTag, error);
    _isInitialized = false;
    Guarded([&] { CallIfSet(onError, error); });
  };
  const std::uint64_t request = profileAnswer_.Send();
  const auto keep = [=, this](const GenericResponse<social::Player>& response) {
    if (!SocialOps::HoldsPlayer(response.data)) return fail(kNoResponse);
    // A late answer is not stored, yet it still proves that the backend was reached, so the start
    // succeeds.
    if (profileAnswer_.Take(request)) SetPlayer(*response.data);
    Guarded([&] { CallIfSet(onResponse); });
    _isInitialized = true;
  };
  // Both handlers change this object's state, so both are wrapped in WhileAlive.
  Start(_socialOps.GetPlayer(WhileAlive(*this, keep), WhileAlive(*this, fail)));
}

const Player& SocialInternal::Player() {
  if (!_isPlayerLoaded) {
    // Set whether or not a profile is found, so an empty store is not read again on each call.
    _isPlayerLoaded = true;
    _player = Load<social::Player>(PlayerDataStoreKey).value_or(social::Player{});
  }
  return _player;
}

void SocialInternal::SetPlayer(const social::Player& player) {
  _player = player;
  Save(PlayerDataStoreKey, player);
  // Without this, the next call of Player() would load from the store over the profile just set.
  _isPlayerLoaded = true;
}

void SocialInternal::GetPlayer(const std::string& socialId, Callback<social::Player> response, ErrorCallback onFailed,
                               ErrorCallback onError) {
  _socialIdPlayerCache.GetPlayer(socialId, response, onFailed, onError);
}

void SocialInternal::UpdatePlayer(const social::Player& newPlayer, Callback<> onSuccess, ErrorCallback onFailed,
                                  ErrorCallback onError) {
  const std::uint64_t request = profileAnswer_.Send();
  const auto keep = [=, this](const std::optional<social::Player>& saved) {
    // An answer that names nobody leaves the stored profile alone and does not take the request's
    // number, but `onSuccess` is still called.
    if (SocialOps::HoldsPlayer(saved) && profileAnswer_.Take(request)) SetPlayer(*saved);
    CallIfSet(onSuccess);
  };
  Start(_socialOps.UpdatePlayer(newPlayer, Unwrapping<social::Player>(WhileAlive(*this, keep), onError),
                                ReportingMessage(onFailed), onError));
}

}  // namespace brawnik::social
