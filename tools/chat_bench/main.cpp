// Prints chat_growth_ratio: what one incoming chat message costs with 10,000 in the list, over its cost with 100.
// The messages take the whole way, from the loopback backend's socket to the host's event.
#include <algorithm>
#include <chrono>
#include <thread>

#include <fmt/format.h>

#include "platform/runtime/runtime.h"
#include "platform/storage/app_settings.h"
#include "services/sdk/tolvane_core.h"
#include "social/chat/team_chat_manager.h"
#include "social/core/social.h"
#include "support/loopback_chat.h"
#include "support/pump.h"

namespace brawnik::social {
namespace {

using namespace std::chrono_literals;

constexpr int kBatch = 20;
constexpr int kRounds = 40;

class ChatBench : public Tracked {
 public:
  ChatBench() {
    backend_.Call("add_team", {{"team_id", "bench"}, {"roles", {{"social-me", 1}}}});
    runtime_.Install<AppSettings>(AppSettings{.gameId = backend_.GameId(),
                                              .gameSecret = backend_.GameSecret(),
                                              .productionSocialHost = backend_.Host(),
                                              .productionChatHost = server_.Host(),
                                              .caFile = backend_.CaFile()});
    TolvaneCore::Create().userId = "me";
    Social::Instance().Init({TolvaneEnvironment::Production});
    PumpUntilIdle();

    TeamChatManager& chat = *PumpUntilDone(TeamChatManager::GetCurrentTeamChatAsync());
    chat.OnNewMessage.Connect(*this, [this](const ChatMessageRef&) { ++listed_; });
    chat.OnMessageDelete.Connect(*this, [this](const ChatMessageRef&) { --listed_; });
  }

  // The best of several batches, since a busy machine only ever adds time.
  double SecondsPerMessageWith(int listed) {
    Push("message_created", listed_, listed);
    PumpUntil([&] { return listed_ == listed; });

    std::chrono::duration<double> best = 1h;
    for (int round = 0; round < kRounds; ++round) {
      Push("message_created", listed, listed + kBatch);
      std::this_thread::sleep_for(20ms);  // Lets the batch arrive, so that the server's pace is not measured.
      const auto start = std::chrono::steady_clock::now();
      runtime_.Step(0);
      if (listed_ == listed + kBatch) best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);

      PumpUntil([&] { return listed_ == listed + kBatch; });
      Push("message_deleted", listed, listed + kBatch);
      PumpUntil([&] { return listed_ == listed; });
    }
    if (best == 1h) throw std::runtime_error("No batch arrived within one frame");
    return best.count() / kBatch;
  }

 private:
  void Push(const std::string& type, int first, int end) {
    nlohmann::json envelopes = nlohmann::json::array();
    for (int number = first; number < end; ++number) {
      // Scattered, so that a new id seldom belongs at the end of the list.
      const std::string id = fmt::format("message-{:08x}", static_cast<unsigned>(number) * 2654435761u);
      envelopes.push_back(LoopbackChat::Envelope(type, "team_bench", LoopbackChat::TextRecord(id, "Nice lift!")));
    }
    server_.Call("push_all", {{"envelopes", envelopes}});
  }

  LoopbackBackend backend_;
  LoopbackChat server_{backend_};
  Runtime runtime_{{.printLog = false}};
  int listed_ = 0;
};

}  // namespace
}  // namespace brawnik::social

int main() {
  brawnik::social::ChatBench bench;
  const double withFew = bench.SecondsPerMessageWith(100);
  const double withMany = bench.SecondsPerMessageWith(10'000);
  fmt::print("chat_message_us {:.1f}\nchat_growth_ratio {:.2f}\n", withFew * 1e6, withMany / withFew);
}
