#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "services/sdk/base_data.h"
#include "services/sdk/open_response.h"

namespace brawnik {

class UploadQueue;
struct TolvaneRequest;

// A part of another SDK that plugs into the core.
class TolvaneAdapter {
 public:
  virtual ~TolvaneAdapter() = default;
  virtual std::string_view TypeName() const = 0;
};

// The heart of the publisher's SDK, made in the first scene and kept for the process. It holds the credentials, the
// user and the session, makes the start-up exchange, uploads the analytics, and hosts the social client's routines.
// Its hosts and credentials come from the AppSettings service.
class TolvaneCore : public Component {
 public:
  static inline Handle<TolvaneCore> Instance;

  // Adds the core to the scene. A `localConfig` (a ConfigResponse) holds over the saved and the server's ones.
  static TolvaneCore& Create(std::string localConfig = "");
  explicit TolvaneCore(std::string localConfig);
  ~TolvaneCore() override;

  void InitCredentials();
  SessionData& GetCurrentSession();
  // Drops the record when there is no analytics host.
  void AddToQueue(const TolvaneRequest& request);

  void AddAdapters(std::unique_ptr<TolvaneAdapter> adapter);
  template <class T>
  T* GetAdapter() const {
    for (const auto& adapter : adapters_) {
      if (T* const found = dynamic_cast<T*>(adapter.get())) return found;
    }
    return nullptr;
  }

  // True once the first try of the start-up exchange has been answered or given up, or at once without a host. A
  // failed exchange is tried again for as long as the game runs.
  bool IsOpenFinished() const { return openFinished_; }
  // True once records can name their user: the server has answered, or there is none to ask, or it has failed for so
  // long that records go without the name.
  bool IsUserSettled() const;
  // The answer asks for consent, and the player has not said yes or no yet.
  bool NeedsConsent() const;
  void SetConsent(bool granted);

  std::string gameID;
  std::string gameSecret;
  std::string userId;
  std::string idfa, idfv;
  std::string attributionId;
  std::string buildNumber;
  std::string consentStatus;  // "", "granted" or "denied"
  std::int64_t realSessionId = 0;
  std::int64_t firstInstallTime = 0, installTime = 0;
  std::vector<KeyValue> mirrorData;
  int eventOrder = 0;
  std::string networkName, campaignName, adGroupName, creativeName;
  double uaCost = 0;
  std::optional<OpenResponse> openResponse;

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  void RecallInstall();
  void TakeVendorFacts();
  void StartUploads();
  Routine CountPlayTime();

  // tolvane_core_start_up.cpp
  void LoadSavedConfig();
  Routine Open();
  void TakeOpenResponse(const OpenResponse& answer);
  Routine FetchDynamicEvents();

  std::string localConfig_;
  std::optional<SessionData> currentSession;
  std::vector<std::unique_ptr<TolvaneAdapter>> adapters_;
  std::unique_ptr<UploadQueue> uploads_;
  bool openFinished_ = false;
  bool retryNow_ = false;
  bool namingGivenUp_ = false;
};

}  // namespace brawnik
