/*
 * Composes one sheet that shows how names in many scripts look wherever the game displays them: a
 * row for each name, a column for each place. Each column plays one game to its screen, then swaps
 * the names in the running game, lets it draw, and pastes the part of the screen around them into
 * the sheet.
 */
#include <limits>
#include <stdexcept>

#include "core/character/character_controller.h"
#include "platform/render/offscreen.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"
#include "rivals/giants/giant_manager.h"
#include "screens/creator/username.h"
#include "shot.h"

namespace brawnik {
namespace {

// One name in each script that a phone's keyboard offers and the faces cover, and one too long for any plate.
const std::vector<std::string> kNames{
    "Zoë Ångström", "王小明",    "さくら",    "김민준",  "محمد علي",
    "דוד כהן",      "अर्जुन शर्मा", "สมชาย ใจดี", "💪 Max 🔥", "Maximilian Alexander von Ångström-Ñúñez de la Fuerza",
};

// Where a text stands on the screen, in screen points.
Rect OnScreen(const ui::Text& text) {
  // A text outside a world canvas is laid out on the screen already; only one within the scene has
  // to be projected.
  if (!text.Object().GetAbove<ui::WorldCanvas>()) return text.ScreenRect();
  const Mat4& world = text.Object().WorldMatrix();
  // Starts inside out, so that the first corner replaces both ends.
  Rect box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      // Column 3 of the matrix is the text's centre, columns 0 and 1 its axes with their scale. A
      // text 200 wide has its corners 100 to either side, before scaling.
      const Vec3 corner = Vec3{world[3]} + Vec3{world[0]} * (x * text.Size().x) + Vec3{world[1]} * (y * text.Size().y);
      const Vec2 point{Camera::Main()->WorldToScreen(corner)};
      box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
  }
  return box;
}

Rect Joined(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// Copies the part of the screen around `box`, `size` pixels large, to `place` on `sheet`.
void Paste(Texture& sheet, const Texture& screen, const Rect& box, glm::ivec2 size, glm::ivec2 place) {
  // Screen points count upwards and texture rows downwards, hence the flip: on a screen 1280 high,
  // a centre at y 1000 is row 280, and a cut 110 high begins at row 225.
  const glm::ivec2 topLeft{glm::ivec2{box.Center().x, screen.Height() - box.Center().y} - size / 2};
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const glm::ivec2 from = topLeft + glm::ivec2{x, y};
      // Where the cut reaches past the screen's edge, the sheet keeps its background.
      if (from.x < 0 || from.y < 0 || from.x >= screen.Width() || from.y >= screen.Height()) continue;
      sheet.At(place.x + x, place.y + y) = screen.At(from.x, from.y);
    }
  }
}

// Where a name goes, and what shows it.
struct Named {
  ui::Text* text;
  // The profile's name behind the text, or null when there is none to keep in step.
  std::string* name;
};

// The names over the characters on the screen, which they set from their profiles each frame.
std::vector<Named> ShownNames() {
  std::vector<Named> names;
  for (CharacterController* character : Scene::Root().GetAllBelow<CharacterController>()) {
    const Handle<Username>& header = character->UsernameHeader;
    if (!header || !header->Text || !header->Object().IsVisible() || !character->connectedChracter) continue;
    // A depth of zero or less is behind the camera, where the projected point means nothing.
    if (Camera::Main()->WorldToScreen(header->Object().Position()).z <= 0) continue;
    names.push_back({&*header->Text, &character->connectedChracter->playerInfo.playerName});
  }
  // From left to right, so that the order, and with it who gets which name, follows the screen and
  // not the scene tree.
  std::ranges::sort(names, {}, [](const Named& named) { return OnScreen(*named.text).min.x; });
  return names;
}

// A column of the sheet: each name in turn on one screen.
struct Column {
  Scenario start;
  std::function<void(Playtest&)> play;
  std::function<std::vector<Named>()> texts;
  // The size of this column's cells in pixels; the box around the texts decides only where the cut
  // is centred.
  glm::ivec2 size;
};

// `start` arrives with the command line's size and character applied, and each column's scenario
// is built on a copy of it.
Texture NameSheet(const Scenario& start) {
  const Scenario fighter = Scenario{start}.Undisturbed().AtLevel(8).WithMuscle(400);
  const Scenario amongGiants = Scenario{start}
                                   .Undisturbed()
                                   .AtLevel(5)
                                   .WithMuscle(300)
                                   .WithRemote("giant_rivals_enable", "true")
                                   .WithRemote("GiftBoxesEnabled", "true");
  const std::vector<Column> columns{
      {Scenario{start}.Undisturbed(), [](Playtest& game) { game.Run(1.5); }, ShownNames, {300, 110}},
      {fighter,
       [](Playtest& game) {
         game.Run(1);
         game.Press("Battle");
         game.Run(4);
       },
       ShownNames,
       {620, 110}},
      {amongGiants,
       [](Playtest& game) {
         game.RunUntilDisplayed("DeclineGift");
         game.Run(0.2);
       },
       [] {
         // One text with no profile name behind it, so only the text itself is changed.
         return std::vector<Named>{{&*GiantManager::Instance->m_GiantNameText, nullptr}};
       },
       {560, 130}},
  };

  constexpr int kGap = 6;
  int width = kGap;
  for (const Column& column : columns) width += column.size.x + kGap;
  // 130 is the height of the tallest cell above; a taller one would run into the next row.
  const int rowHeight = 130 + kGap;
  // With these columns 6 + 306 + 626 + 566 = 1504 wide, and for ten names 6 + 10 * 136 = 1366
  // high.
  Texture sheet(width, kGap + rowHeight * static_cast<int>(kNames.size()), Pixel{40, 30, 70, 255});
  int left = kGap;
  for (const Column& column : columns) {
    Playtest game{column.start};
    column.play(game);
    for (std::size_t row = 0; row < kNames.size(); ++row) {
      // Asked for again in each row, since characters may come, go or change places between
      // frames.
      const std::vector<Named> texts = column.texts();
      if (texts.empty()) throw std::runtime_error("No name is shown");
      Rect around = OnScreen(*texts.front().text);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        // Neighbours are four names apart: in row 0 the texts get names 0, 4 and 8, and in row 7
        // they get 7, 1 and 5.
        texts[i].text->text = kNames[(row + i * 4) % kNames.size()];
        // The header copies the profile's name into its text each frame, so without this the new
        // name would be gone before the picture.
        if (texts[i].name) *texts[i].name = texts[i].text->text;
        around = Joined(around, OnScreen(*texts[i].text));
      }
      // Lets the game lay out and draw the new names before the screen is read.
      game.Frames(2);
      Paste(sheet, InstallOffscreenRenderer().Screenshot(), around, column.size,
            {left, kGap + rowHeight * static_cast<int>(row)});
    }
    left += column.size.x + kGap;
  }
  return sheet;
}

// Has no `play`; the program calls NameSheet instead, which starts its own games.
const Shot kNameSheet{"names", {ReturningPlayer(), nullptr, NameSheet}};

}  // namespace
}  // namespace brawnik
