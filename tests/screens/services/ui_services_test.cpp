/*
 * Checks gradients turned into textures and blends, and icon names resolved through the atlas. The
 * gradient tests need no running game. The atlas test starts one, because its icon is taken from
 * the first item of the current map.
 */
#include <gmock/gmock.h>

#include "core/items/map.h"
#include "platform/ui/image.h"
#include "screens/services/atlas_manager.h"
#include "screens/services/gradient_util.h"
#include "support/playtest/playtest.h"

namespace brawnik {
namespace {

using testing::ElementsAre;

// Keeps the stored order and reads the colour stops alone, so the lists expected below show the
// order in which a blend adds its keys.
std::vector<float> Times(const Gradient& gradient) {
  std::vector<float> times;
  for (const auto& stop : gradient.colorStops) times.push_back(stop.time);
  return times;
}

TEST(GradientUtil, ATextureRunsFromTheFirstColourToTheLast) {
  const Gradient blackToWhite{{{0, {0, 0, 0}}, {1, {1, 1, 1}}}, {}};
  const TextureRef texture = GradientUtil::GradientToTexture(blackToWhite);
  ASSERT_EQ(texture->Width(), 256);
  ASSERT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->At(0, 0), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(texture->At(255, 0), (Pixel{255, 255, 255, 255}));
  EXPECT_NEAR(texture->At(128, 0).r, 128, 1);
}

TEST(GradientUtil, ABlendHasAKeyWhereverEitherHasOneOfTheKindsAskedFor) {
  const Gradient a{{{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}}, {{0, 1}}};
  const Gradient b{{{0.5f, {0, 0, 1}}, {1, {0, 1, 0}}}, {{0.25f, 0}}};
  // The colour times 0, 0.5 and 1 come first, with the shared 0.5 once; of the alpha times 0 and
  // 0.25, only 0.25 is new.
  EXPECT_THAT(Times(GradientUtil::Lerp(a, b, 0.5f)), ElementsAre(0, 0.5f, 1, 0.25f));
  EXPECT_THAT(Times(GradientUtil::LerpNoAlpha(a, b, 0.5f)), ElementsAre(0, 0.5f, 1));
  EXPECT_THAT(Times(GradientUtil::LerpNoColor(a, b, 0.5f)), ElementsAre(0, 0.25f));

  const Gradient half = GradientUtil::Lerp(a, b, 0.5f);
  ASSERT_EQ(half.alphaStops.size(), half.colorStops.size());
  const Color atHalf = half.At(0.5f);
  EXPECT_NEAR(atHalf.r, 0.5f, 1e-5f);
  EXPECT_NEAR(atHalf.b, 0.5f, 1e-5f);
  EXPECT_NEAR(atHalf.a, 0.5f, 1e-5f);
  // With a share of 3 left as it is, green would run from 0 in a past 1 in b, to 3.
  const Color beyond = GradientUtil::Lerp(a, b, 3).At(1);
  EXPECT_NEAR(beyond.g, 1, 1e-5f) << "the share is kept within 0 and 1";

  const Gradient c{{{0.75f, {1, 1, 1}}}, {}};
  const Gradient ofList = GradientUtil::Lerp({a, b, c}, 1);
  EXPECT_THAT(Times(ofList), ElementsAre(0, 0.5f, 1, 0.75f, 0.25f));
  // A share of 1 gives b's colours, with no red at 0.75. White from c would show here, yet c still
  // adds its key at 0.75.
  EXPECT_NEAR(ofList.At(0.75f).r, b.At(0.75f).r, 1e-5f) << "only the first two are blended";
}

TEST(AtlasManager, FindsACopiedIconUnderItsOwnNameAndOnlyOnce) {
  Playtest game{ReturningPlayer().Undisturbed()};
  const std::string icon = game.Game().CurrentMap->ItemGroup.items.front()->IconSprite;
  ASSERT_FALSE(icon.empty());
  EXPECT_EQ(AtlasManager::Instance().GetSprite(icon + "(Clone)(Clone)"), icon);
  EXPECT_EQ(AtlasManager::Instance().GetSprite("no such icon"), "");

  SceneObject& holder = Scene::Root().AddChild("Icon");
  ui::Image& image = holder.Add<ui::Image>();
  image.sprite = icon + "(Clone)";
  holder.Add<AtlasReference>();
  // No frame has run, so the name is resolved by the time Add returns; the sprite must be set
  // before that.
  EXPECT_EQ(image.sprite, icon);
  image.sprite = "set later";
  holder.Hide();
  holder.Show();
  game.Frames();
  EXPECT_EQ(image.sprite, "set later");
}

}  // namespace
}  // namespace brawnik
