#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

// What the game asks of the third-party services that a phone build links. Vendors holds one of each.
namespace brawnik {

class MobileAnalytics {
 public:
  using Value = std::variant<int, std::string>;

  virtual ~MobileAnalytics() = default;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void LogEvent(std::string_view name, std::string_view parameter, const Value& value) = 0;
};

// Who this device is to the advertisers, and which campaign brought the install.
struct InstallFacts {
  std::string advertisingId;
  std::string attributionId;
  std::string networkName;
  std::string campaignName;
  std::string adGroupName;
  std::string creativeName;
  double cost = 0;
};

class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual InstallFacts Install() = 0;
  virtual void TrackEvent(std::string_view token) = 0;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  virtual void Init() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(std::string_view name) = 0;
};

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void AddBreadcrumb(std::string_view message) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void ReportException(std::string_view message) = 0;
};

struct EconomyEvent {
  std::string action;
  std::string currency;
  std::int64_t amount = 0;
  std::int64_t startingBalance = 0;
  std::int64_t endingBalance = 0;
};

class GroupAnalytics {
 public:
  virtual ~GroupAnalytics() = default;
  virtual void SendEconomyEvent(const EconomyEvent& event) = 0;
};

// Keeps the player's answer to the consent screen across runs, and passes it on to the advertisers.
class ConsentManagement {
 public:
  enum class State { Unanswered, Granted, Denied };

  virtual ~ConsentManagement() = default;
  virtual State GetState() const = 0;
  virtual void SetState(State state) = 0;
};

// The request and its answer are JSON; an empty answer means that there is none.
class LiveOps {
 public:
  virtual ~LiveOps() = default;
  virtual void RequestOffer(std::string_view triggerPoint, const std::string& metaData,
                            std::function<void(const std::string& answer)> onAnswer) = 0;
};

}  // namespace brawnik
