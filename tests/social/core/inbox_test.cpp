/*
 * Tests reading and marking inbox items through InboxManager, which hides failures from its
 * caller: the result is an empty list or false, and the reason is found in the log.
 */
#include "services/sdk/remote_config.h"
#include "social/core/inbox/inbox_manager.h"
#include "social/social_fixture.h"

namespace brawnik::social {
namespace {

using namespace testing;

using Inbox = SocialTest;

TEST_F(Inbox, ListsItemsInOrderUntilTheyAreRead) {
  for (const char* gift : {"hat", "coins", "brush"}) {
    backend.Call("send_to_inbox", {{"owner", kMe}, {"sender", "bo"}, {"metadata", gift}});
  }
  // The items get the ids 1 to 3 in the order of sending, so reading 2 leaves 1 and 3.
  EXPECT_TRUE(PumpUntilDone(InboxManager::MarkAsRead(2)));
  const std::vector<InboxItem> items = PumpUntilDone(InboxManager::GetInbox());
  ASSERT_THAT(items, ElementsAre(FieldsAre(1, kMe, "bo", _, "hat", "2026-01-02T03:04:05Z"), Field(&InboxItem::Id, 3)));
  EXPECT_EQ(items[0].SenderPlayerInfo.value().PlayerName, "Name of bo");

  // The item is already gone, so the backend's 404 is logged by the service and again by the
  // manager.
  EXPECT_FALSE(PumpUntilDone(InboxManager::MarkAsRead(2)));
  EXPECT_THAT(log,
              IsSupersetOf({"<InboxService> Error marking inbox item as read: Error 404: not found",
                            "<InboxManager> Error marking inbox item as read: Failed to mark inbox item as read"}));
}

TEST_F(Inbox, TakesAnAnswerWithoutItemsAsEmpty) {
  for (const char* body : {"", R"({"items":null})"}) {
    backend.Script("/inbox/get", {.status = 201, .body = body, .times = 1});
    EXPECT_THAT(PumpUntilDone(InboxManager::GetInbox()), IsEmpty());
  }
  EXPECT_THAT(log, Not(Contains(HasSubstr("Error getting inbox"))));
}

TEST_F(Inbox, ReadsItsTimeOutAtEveryCall) {
  backend.Script("/inbox/get", {.hold = true});
  const auto patient = InboxManager::GetInbox();
  // The waiting call keeps the time-out it began with, and only the next one gets 1 s. After 1.1 s
  // one is open and the other has ended empty.
  RemoteConfig::Set("inbox_base_timeout", "1");
  const auto hasty = InboxManager::GetInbox();
  runtime->Run(1.1);
  EXPECT_FALSE(patient.IsDone());
  EXPECT_THAT(hasty.Result(), IsEmpty());
  EXPECT_THAT(log, Contains("<InboxManager> Error getting inbox: Failed to retrieve inbox"));
}

}  // namespace
}  // namespace brawnik::social
