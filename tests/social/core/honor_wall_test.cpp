/*
 * Grants an honor through the HonorWall singleton and reads the wall back from the backend.
 */
#include "social/core/honor_wall/honor_wall.h"

#include "social/social_fixture.h"

namespace brawnik::social {
namespace {

using namespace testing;

using Honors = SocialTest;

TEST_F(Honors, AreGrantedOnceAndThenListedWithTheirHolder) {
  HonorWall::Instance().GrantHonor(2, Hear("granted"), HearText());
  PumpUntilIdle();
  // The same honor again is an error, even for its present holder.
  HonorWall::Instance().GrantHonor(2, Hear("granted"), HearText());
  EXPECT_THAT(Heard(), ElementsAre("granted", "error: honor not available"));

  HonorWallResponse honors;
  HonorWall::Instance().GetHonors([&](const auto& list) { honors = list.value(); }, HearText());
  PumpUntilIdle();
  // An honor nobody holds is listed with an empty id and name and time 0.
  EXPECT_THAT(honors, ElementsAre(FieldsAre(1, "First lift", "Lift a pencil", "", "", 0),
                                  FieldsAre(2, "Moon mover", "Lift the moon", kMe, "Name of social-me", Gt(0))));
}

}  // namespace
}  // namespace brawnik::social
