/*
 * Fills, scores and maps a leaderboard row, keeping the player's identity apart from the score so
 * that either can change alone.
 */
#include "social/core/leaderboard/board_player.h"

#include "platform/runtime/math.h"
#include "platform/storage/json.h"
#include "social/core/player.h"

namespace brawnik::social {
namespace {

// A template serves both sources, which only need to have fields of these names. A field added to
// the identity has to be copied here.
template <class Source>
void CopyIdentity(const Source& source, BoardPlayer& row) {
  row.playerName = source.playerName;
  row.country = source.country;
  row.socialId = source.socialId;
  row.profilePicture = source.profilePicture;
  row.status = source.status;
  row.badge = source.badge;
  row.serverId = source.serverId;
}

}  // namespace

void BoardPlayer::FillBaseData(const Player& player) { CopyIdentity(player, *this); }

void BoardPlayer::FillBaseData(const BoardPlayer& other) { CopyIdentity(other, *this); }

// The sum is made in double, which holds it exactly, since adding ints could overflow: 2147483647
// + 1 gives 2147483648.0, which is cut back to 2147483647.
void BoardPlayer::AddScore(int amount) { score = Saturate<int>(static_cast<double>(score) + amount); }

void BoardPlayer::MapJson(JsonMapper& json) {
  json("player_name", playerName);
  json("country", country);
  json("social_id", socialId);
  json("profile_picture", profilePicture);
  json("status", status);
  json("badge", badge);
  json("score", score);
  json("server_id", serverId);
}

}  // namespace brawnik::social
