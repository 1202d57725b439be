#include "platform/vendor/vendors.h"

#include <fmt/format.h>

#include "platform/runtime/log.h"
#include "platform/storage/store.h"

namespace brawnik {
namespace {

// Where one stand-in reports.
struct Outlet {
  void operator()(std::string_view name, std::string detail = "") const {
    // The line is formatted before the detail is moved into the journal. An empty detail leaves no
    // trailing space.
    Log::Info(fmt::format("[{}] {}{}{}", vendor, name, detail.empty() ? "" : " ", detail));
    journal.Add(name, std::move(detail));
  }

  const char* vendor;
  Journal& journal;
};

struct MobileAnalyticsStandIn : MobileAnalytics {
  explicit MobileAnalyticsStandIn(Journal& journal) : report{"analytics", journal} {}
  void LogEvent(std::string_view name) override { report(name); }
  void LogEvent(std::string_view name, std::string_view parameter, const Value& value) override {
    // Visiting the variant formats an int or a string alike, so parameter "Level" with 3 gives the
    // detail "Level: 3".
    report(name, std::visit([&](const auto& plain) { return fmt::format("{}: {}", parameter, plain); }, value));
  }

  Outlet report;
};

struct AttributionStandIn : Attribution {
  explicit AttributionStandIn(Journal& journal) : report{"attribution", journal} {}
  InstallFacts Install() override { return {.networkName = "Organic"}; }
  void TrackEvent(std::string_view token) override { report(token); }

  Outlet report;
};

struct SocialNetworkStandIn : SocialNetwork {
  explicit SocialNetworkStandIn(Journal& journal) : report{"social network", journal} {}
  void Init() override { initialized = true; }
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override { report("App Activated"); }
  void LogAppEvent(std::string_view name) override { report(name); }

  Outlet report;
  bool initialized = false;
};

struct ConsentStandIn : ConsentManagement {
  static constexpr const char* kKey = "tolvane_consent_granted";

  State GetState() const override {
    if (!Store::Has(kKey)) return State::Unanswered;
    // A missing key means that the player has not answered, so it is checked first. Any stored
    // number but 1 reads as Denied.
    return Store::GetInt(kKey) == 1 ? State::Granted : State::Denied;
  }
  void SetState(State state) override {
    if (state == State::Unanswered) return Store::Delete(kKey);
    // The comparison is stored as 1 for Granted and 0 for Denied, to match GetState. Unanswered
    // has no number and deletes the key instead.
    Store::SetInt(kKey, state == State::Granted);
  }
};

// Breadcrumbs repeat the log, so they go to the journal alone.
struct CrashReporterStandIn : CrashReporter {
  explicit CrashReporterStandIn(Vendors::Journals& journals) : journals(journals) {}
  // Keeps at most the first 1024 bytes; a shorter message is kept whole.
  void AddBreadcrumb(std::string_view message) override { journals.breadcrumbs.Add(message.substr(0, 1024)); }
  void SetCustomKey(std::string_view key, std::string_view value) override {
    // Setting a key again adds another entry and leaves the earlier one, so the latest entry for a
    // key holds its current value.
    Outlet{"crash key", journals.crashKeys}(key, std::string(value));
  }
  void ReportException(std::string_view message) override { Outlet{"crash report", journals.exceptions}(message); }

  Vendors::Journals& journals;
};

struct GroupAnalyticsStandIn : GroupAnalytics {
  explicit GroupAnalyticsStandIn(Journal& journal) : report{"economy", journal} {}
  void SendEconomyEvent(const EconomyEvent& event) override {
    report(event.action,
           fmt::format("{} {} ({} to {})", event.currency, event.amount, event.startingBalance, event.endingBalance));
  }

  Outlet report;
};

// Never has an offer to show.
struct LiveOpsStandIn : LiveOps {
  explicit LiveOpsStandIn(Journal& journal) : report{"live-ops", journal} {}
  void RequestOffer(std::string_view triggerPoint, const std::string& metaData,
                    std::function<void(const std::string&)> onAnswer) override {
    report(triggerPoint, metaData);
    // The answer comes before RequestOffer returns, so the caller must be ready for it when it
    // makes the request.
    onAnswer(R"({"Show":false,"PopUpType":0,"Segment":"default"})");
  }

  Outlet report;
};

}  // namespace

Vendors::Vendors()
    : mobileAnalytics(std::make_unique<MobileAnalyticsStandIn>(journals.mobileAnalytics)),
      attribution(std::make_unique<AttributionStandIn>(journals.attribution)),
      socialNetwork(std::make_unique<SocialNetworkStandIn>(journals.socialNetwork)),
      consent(std::make_unique<ConsentStandIn>()),
      crashReporter(std::make_unique<CrashReporterStandIn>(journals)),
      groupAnalytics(std::make_unique<GroupAnalyticsStandIn>(journals.economy)),
      liveOps(std::make_unique<LiveOpsStandIn>(journals.liveOps)) {}

}  // namespace brawnik
