/*
 * Lays out the four screens of a battle on one canvas below the match's object. Each builder
 * stores in the VersusMatch the screens, texts and buttons that the match needs later, and wires
 * the buttons back to its methods: StartBattle, MultiplyWinMuscle and CloseVersusMatch. The
 * builders hide none of the screens themselves; the match has each one's object for that.
 */
#include "scenes/rivals/versus_screens.h"

#include "core/shop/current_item_ui.h"
#include "platform/animation/tween.h"
#include "platform/ui/canvas.h"
#include "rivals/offers/rewarded_button.h"
#include "rivals/powerups/powerup_button.h"
#include "rivals/versus/versus_match.h"
#include "scenes/boosts/powerup_buttons.h"
#include "scenes/hud/hud_item_panels.h"
#include "scenes/kit/sort_order.h"
#include "scenes/kit/widgets_panels.h"
#include "scenes/services/ads.h"

namespace brawnik {
namespace {

using namespace palette;
using namespace ui;

// References to widgets that the canvas owns, passed on so that BuildMatchScreen can hand them to
// the match.
struct StatCard {
  Image& icon;
  Text &gain, &speed;
};

// The side goes in front of the widgets' names, as in "PlayerCard", "PlayerGain" and
// "PlayerSpeed". At x = -178 and 178 with a width of 326, the two cards leave a gap of 30 between
// them.
StatCard BuildStatCard(Widget& screen, const std::string& side, float x, Color color, std::string title) {
  Image& card = kit::Panel(screen, side + "Card", At(kBottom, {x, 375}, {326, 200}), color);
  kit::Label(card, "Title", Band(kTop, -28, 40), std::move(title), 32);
  Image& well = kit::Box(card, "Well", At(kLeft, {70, -20}, {116, 124}), kCream, 22);
  return {kit::Icon(well, "Object", Fill(6)),
          kit::Pill(card, side + "Gain", At(kRight, {-92, 12}, {160, 48}), "muscle"),
          kit::Pill(card, side + "Speed", At(kRight, {-92, -52}, {160, 48}), "speed")};
}

void BuildMatchScreen(VersusMatch& match, Canvas& canvas) {
  // Made before the screen, so that it lies behind it. It is the canvas's child and not the
  // screen's, so the match can show or hide it separately.
  Image& shade = kit::Box(canvas, "Background", Band(kTop, -170, 340), kInk.WithAlpha(0.75f), 0);
  // Clear at the bottom, so the shade fades out downwards without an edge.
  shade.bottomTint = kWhite.WithAlpha(0);
  match.Background = shade.Object();

  Widget& screen = Make(canvas, "MatchScreen");
  match.MatchScreen = screen.Object();
  kit::PopsIn(kit::Label(screen, "Title", At(kTop, {0, -105}, {460, 100}), "LIFT BATTLE", 72, kGold));
  kit::Label(screen, "Rule", At(kTop, {0, -180}, {620, 44}), "Most muscle when time is up wins it all!", 30);

  const StatCard player = BuildStatCard(screen, "Player", -178, kBlue, "YOU");
  const StatCard enemy = BuildStatCard(screen, "Enemy", 178, kRed, "RIVAL");
  // Ordered by figure and not by side: both gains, then both speeds. All four are texts, so a
  // mix-up would compile and show one side's numbers on the other's card.
  match.PlayerInfo = {player.gain, enemy.gain, player.speed, enemy.speed};
  match._playerItemImage = player.icon;
  match._enemyItemImage = enemy.icon;
  kit::Label(screen, "Versus", At(kBottom, {0, 478}, {140, 100}), "VS", 84, kGold);

  match.FightButton = kit::Button(screen, "Fight", At(kBottom, {0, 185}, {360, 110}), kGreen, "battle", "FIGHT");
  // The field is set in the line above and has to be, since it is dereferenced here.
  kit::OnClick(*match.FightButton, match, &VersusMatch::StartBattle);
  Button& leave = kit::Button(screen, "LeaveBattle", At(kTopLeft, {60, -60}, {80, 80}), kBlue, "back");
  kit::OnClick(leave, match, &VersusMatch::CloseVersusMatch);
}

// Returns only the number's text, which starts empty; panel and title need no further care.
Text& BuildScore(Widget& screen, const std::string& name, float x, Color color, std::string title) {
  Image& panel = kit::Panel(screen, name + "Panel", At(kTop, {x, -84}, {256, 112}), color);
  // Lets taps through, as the fight is played by tapping.
  panel.solid = false;
  kit::Label(panel, "Title", Band(kTop, -22, 30), std::move(title), 24);
  return kit::Label(panel, name, Band(kBottom, 42, 60, 14), "", 54);
}

void BuildBattleScreen(VersusMatch& match, Canvas& canvas) {
  Widget& screen = Make(canvas, "BattleScreen");
  match.BattleScreen = screen.Object();
  match.PlayerMuscleText = BuildScore(screen, "PlayerScore", -214, kBlue, "YOU");
  match.EnemyMuscleText = BuildScore(screen, "EnemyScore", 214, kRed, "RIVAL");
  // The dial reaches 66 from the middle and the score panels begin at 214 - 128 = 86, which leaves
  // 20 on each side.
  Image& dial = kit::Box(screen, "Dial", At(kTop, {0, -84}, {132, 132}), kInk);
  dial.outline = {kGold, 7};
  match.timerText = kit::Label(dial, "BattleTime", Fill(14), "", 68);
  match.CurrentItemUI = BuildCurrentItem(screen, "BattleItem", kBottom, {0, 185});

  Text& prompt = kit::Label(screen, "ClickToStart", At(kCenter, {0, -190}, {520, 80}), "TAP TO START!", 62, kGold);
  // Swells by 0.08 and back in 0.45 seconds each way, without end. The match gets the object, so
  // it can take the prompt away.
  tween::ScaleBy(prompt.Object(), Vec3{0.08f}, 0.45f).Eased(Ease::InOutSine).BackAndForth();
  match.ClickToStart = prompt.Object();
}

// The part that victory and defeat have in common. It returns the whole screen, not the banner, so
// that the callers can add their own rows below.
Widget& BuildOutcome(Canvas& canvas, std::string name, std::string title, Color color) {
  Widget& screen = Make(canvas, std::move(name));
  Image& banner = kit::Panel(screen, "Banner", At(kTop, {0, -130}, {520, 130}), color);
  kit::Label(banner, "Title", Fill(10), std::move(title), 88);
  kit::PopsIn(banner);
  return screen;
}

void BuildWinScreen(VersusMatch& match, Canvas& canvas) {
  Widget& screen = BuildOutcome(canvas, "WinScreen", "VICTORY!", kGreen);
  match.WinScreen = screen.Object();
  // Victory and defeat each add one text to this list. BuildVersusScreens builds victory first, so
  // its text is at index 0 and the one for defeat at index 1.
  match.GainingTexts.emplace_back(kit::Pill(screen, "Winnings", At(kTop, {10, -262}, {320, 76}), "muscle"));

  RewardedButton& doubled = BuildRewardedButton(screen, "DoubleWin", At(kBottom, {0, 300}, {420, 116}), "GET ×2");
  // Connected to the RewardedButton's own signal; the press itself goes to RewardedButton::Click.
  doubled.OnClick.Connect(match, [&match] { match.MultiplyWinMuscle(); });
  match.WinMultiplierButton = doubled;
  // A child of the button, so that the doubled amount disappears together with the offer.
  match.WinMultiplierText = kit::Pill(doubled.Object(), "Doubled", At(kTop, {8, 16}, {210, 48}), "muscle");
  // Kept in the match, unlike the button that leaves the defeat screen.
  match.winReturnHomeButton =
      kit::Button(screen, "Collect", At(kBottom, {0, 168}, {320, 88}), kBlue, "home", "COLLECT");
  kit::OnClick(*match.winReturnHomeButton, match, &VersusMatch::CloseVersusMatch);
}

void BuildLoseScreen(VersusMatch& match, Canvas& canvas) {
  Widget& screen = BuildOutcome(canvas, "LoseScreen", "DEFEAT", kRed);
  match.LoseScreen = screen.Object();
  Text& missed = kit::Pill(screen, "Missed", At(kTop, {10, -282}, {300, 64}), "muscle");
  kit::Label(screen, "RivalTakes", At(kTop, {0, -228}, {400, 36}), "Your rival takes", 28);
  // The same list as on the victory screen: here the amount is what the rival takes.
  match.GainingTexts.emplace_back(missed);

  match.RematchPowerup = BuildWidePowerupButton(screen, "Rematch", At(kBottom, {0, 325}, {520, 150}));
  // Hung on the powerup button, so the invitation is seen only when the button is.
  kit::Label(match.RematchPowerup->Object(), "Invitation", At(kTop, {0, 32}, {480, 48}), "REMATCH WITH A BOOST", 36);
  Button& home = kit::Button(screen, "GoHome", At(kBottom, {0, 168}, {320, 88}), kBlue, "home", "HOME");
  kit::OnClick(home, match, &VersusMatch::CloseVersusMatch);
}

}  // namespace

void BuildVersusScreens(VersusMatch& match) {
  // Below the match's object, so hiding the match hides all four screens.
  Canvas& canvas = MakeCanvas(match.Object(), "VersusCanvas", sort_order::kModes);
  BuildMatchScreen(match, canvas);
  BuildBattleScreen(match, canvas);
  BuildWinScreen(match, canvas);
  BuildLoseScreen(match, canvas);
}

}  // namespace brawnik
