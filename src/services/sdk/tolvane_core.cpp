/*
 * Prepares the SDK's core as the game starts and keeps its facts up to date afterwards. OnCreate
 * restores the saved configuration, credentials, install facts and vendor facts in turn, opens a
 * session, and only then starts the routines for uploads, play time and the exchange with the
 * server. Those routines share the public fields and the session with whoever builds records.
 * AddToQueue hands records to the upload queue, which exists only if StartUploads could make it.
 */
#include "services/sdk/tolvane_core.h"

#include <fmt/format.h>

#include "platform/device/device_facts.h"
#include "platform/net/guid.h"
#include "platform/scene/scene.h"
#include "platform/scene/single_instance.h"
#include "platform/storage/files.h"
#include "platform/storage/number_text.h"
#include "platform/vendor/vendors.h"
#include "services/sdk/brisko_event_utils.h"
#include "services/sdk/meta_data_utils.h"
#include "services/sdk/remote_config.h"
#include "services/sdk/tolvane_log.h"
#include "services/sdk/tolvane_third_party_ids.h"
#include "services/sdk/upload_queue.h"
#include "services/sdk/utils.h"

namespace brawnik {
namespace {

using Consent = ConsentManagement::State;

// These keys name values already stored on players' devices. Renaming kFirstInstallTimeKey would
// make an old install look like a first open and give it a new vendor id.
constexpr std::string_view kVendorIdKey = "tolvane_vendor_id";
constexpr std::string_view kFirstInstallTimeKey = "tolvane_first_install_time";
constexpr std::string_view kInstallTimeKey = "tolvane_install_time";
constexpr std::string_view kInstalledVersionKey = "tolvane_installed_version";

}  // namespace

TolvaneCore& TolvaneCore::Create(std::string localConfig) {
  return Scene::Root().AddChild("TolvaneCore").Add<TolvaneCore>(std::move(localConfig));
}

TolvaneCore::TolvaneCore(std::string localConfig) : localConfig_(std::move(localConfig)) {}
// Defaulted here because the header only forward-declares UploadQueue, and destroying uploads_
// needs the complete type.
TolvaneCore::~TolvaneCore() = default;

void TolvaneCore::OnCreate() {
  // A second core stops here, before it touches the stored install facts or starts any routine.
  if (!BecomeInstance(Instance, *this)) return;
  Object().KeepAcrossScenes();
  LoadSavedConfig();
  InitCredentials();
  RecallInstall();
  TakeVendorFacts();
  realSessionId = Utils::Timestamp();
  currentSession = SessionData::CreateSessionData();

  StartUploads();
  Start(CountPlayTime());
  Start(Open());
}

// Both gaining and losing focus cut the waits short. Open clears retryNow_ before each wait, so
// one change of focus ends at most one wait.
void TolvaneCore::OnFocus(bool) {
  retryNow_ = true;
  if (uploads_) uploads_->RetryNow();
}

// A userId saved by an earlier run settles this at once, with no answer needed.
bool TolvaneCore::IsUserSettled() const {
  return !userId.empty() || openResponse || namingGivenUp_ || Service<AppSettings>().publisherHost.empty();
}

void TolvaneCore::OnQuit() { GetCurrentSession().end_time = Utils::Timestamp(); }

void TolvaneCore::InitCredentials() {
  gameID = TolvaneThirdPartyIds::GameId();
  gameSecret = TolvaneThirdPartyIds::GameSecret();
  if (!Trimmed(gameID).empty() && !Trimmed(gameSecret).empty()) return;
  TolvaneLog::LogError("TOLVANE INIT",
                       "Game ID and Game Secret are not present, make sure you replace them with yours using Window -> "
                       "Tolvane -> Edit Settings");
  const AppSettings& settings = Service<AppSettings>();
  if (!settings.publisherHost.empty() || !settings.analyticsHost.empty()) {
    Log::Notice("The settings name a host, but lack the gameId or the gameSecret (or BRAWNIK_GAME_SECRET).");
  }
}

// An update counts as an install, but not as the first.
void TolvaneCore::RecallInstall() {
  MetaDataUtils& metaData = MetaDataUtils::GetInstance();
  // Must come before the saves below, which make the stored time nonzero. Updating from 1.0 to 1.1
  // renews only installTime; firstInstallTime and the vendor id stay.
  RemoteConfig::GetInstance().SetFirstOpen(metaData.GetLong(kFirstInstallTimeKey) == 0);
  if (RemoteConfig::GetInstance().IsFirstOpen()) {
    metaData.Save(kFirstInstallTimeKey, Utils::Timestamp());
    metaData.Save(kVendorIdKey, NewGuid());
  }
  if (metaData.GetText(kInstalledVersionKey) != DeviceFacts::AppVersion()) {
    metaData.Save(kInstalledVersionKey, DeviceFacts::AppVersion());
    metaData.Save(kInstallTimeKey, Utils::Timestamp());
  }
  firstInstallTime = metaData.GetLong(kFirstInstallTimeKey);
  installTime = metaData.GetLong(kInstallTimeKey);
  idfv = metaData.GetText(kVendorIdKey);
  buildNumber = DeviceFacts::kBuildNumber;
}

void TolvaneCore::TakeVendorFacts() {
  const Consent consent = Service<Vendors>().consent->GetState();
  consentStatus = consent == Consent::Unanswered ? "" : consent == Consent::Granted ? "granted" : "denied";

  const InstallFacts install = Service<Vendors>().attribution->Install();
  // SetConsent runs this again, so a later refusal also empties an identifier taken earlier.
  idfa = consent == Consent::Granted ? install.advertisingId : "";
  attributionId = install.attributionId;
  networkName = install.networkName;
  // TakeOpenResponse may have filled in the server's name, which an empty one must not erase.
  if (!install.campaignName.empty()) campaignName = install.campaignName;
  adGroupName = install.adGroupName;
  creativeName = install.creativeName;
  uaCost = install.cost;
}

bool TolvaneCore::NeedsConsent() const {
  return openResponse && openResponse->consent_required && consentStatus.empty();
}

void TolvaneCore::SetConsent(bool granted) {
  Service<Vendors>().consent->SetState(granted ? Consent::Granted : Consent::Denied);
  TakeVendorFacts();
}

SessionData& TolvaneCore::GetCurrentSession() {
  if (!currentSession) {
    TolvaneLog::LogError("SESSION", "Current session was null when accessed");
    currentSession = SessionData::CreateSessionData();
  }
  return *currentSession;
}

void TolvaneCore::AddAdapters(std::unique_ptr<TolvaneAdapter> adapter) {
  // Logged before the move, which leaves adapter null.
  TolvaneLog::Log("Adapters", adapter->TypeName());
  adapters_.push_back(std::move(adapter));
}

void TolvaneCore::StartUploads() {
  if (Service<AppSettings>().analyticsHost.empty()) return;
  try {
    // If the queue's constructor throws a FileError, uploads_ stays null and the core runs on
    // without uploads.
    uploads_ = std::make_unique<UploadQueue>();
    Start(uploads_->SendForever());
  } catch (const FileError& error) {
    Log::Notice(fmt::format("Analytics are off for this run: {}", error.what()));
  }
}

void TolvaneCore::AddToQueue(const TolvaneRequest& request) {
  if (uploads_) uploads_->Add(request);
}

Routine TolvaneCore::CountPlayTime() {
  for (;;) {
    // Only whole waits count: a run that ends after 150 seconds has counted two minutes.
    co_await Seconds(60);
    BriskoEventUtils::GetInstance().CountMinutePlayed();
  }
}

}  // namespace brawnik
