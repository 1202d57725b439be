/*
 * Plays the game into painting screens and stops at the moment each picture needs. A shot pairs a
 * starting scenario with a script, and whatever is on screen when the script returns is the
 * picture. Apart from the close-up, which paints its own strokes, the scripts begin with Decorate,
 * so a change there alters those pictures together.
 */
#include "shot.h"
#include "support/playtest/ads.h"
#include "support/playtest/painting.h"

namespace brawnik {
namespace {

using namespace painting;

// Leaves the colours tab open, and callers press on from that state.
void Decorate(Playtest& game) {
  Enter(game);
  // Mirrors the strokes by flipping the sign of x. The first pair starts at x = -0.55 and 0.55 and
  // meets at x = 0, while the second runs outwards from 1.1 to 2.2 on either side.
  for (const float side : {-1, 1}) {
    Stroke(game, {side * 0.55f, 5.05f, 0.3f}, {0, 3.75f, 0.5f});
    Stroke(game, {side * 1.1f, 4.7f, 0.2f}, {side * 2.2f, 3.6f, 0.2f});
  }
  game.Press("Green Paint");
  for (const float side : {-1, 1}) Stroke(game, {side * 0.6f, 1.15f, 0.15f}, {side * 0.4f, 1.2f, 0.15f});
  game.Press("Yellow Paint");
  game.Press("BrushTab");
  WatchAd(game, "Star Stamp");
  game.PressAt(OnScreen({0, 4.7f, 0.5f}));
  game.PressAt(OnScreen({0.42f, 2.45f, 0.4f}));
  game.Press("ColorsTab");
}

const Shot kPaint{"paint", {Painter(), Decorate}};

const Shot kPicker{"paint_picker", {Painter(), [](Playtest& game) {
                                      Decorate(game);
                                      // The ad has to be watched twice before the button is
                                      // pressed for the picker itself.
                                      for (int ad = 0; ad < 2; ++ad) WatchAd(game, "Color Picker");
                                      game.Press("Color Picker");
                                      game.Run(0.5);
                                    }}};

const Shot kReminder{"paint_reminder", {Painter(), [](Playtest& game) {
                                          Decorate(game);
                                          game.Press("PaintClose");
                                          game.Run(2.5);
                                        }}};

const Shot kSkins{"skins", {Painter(), [](Playtest& game) {
                              Decorate(game);
                              WatchAd(game, "SavePaint");
                              game.Run(2.5);
                              game.Press("Skins");
                              game.Run(0.5);
                              game.Press("Skin 3");
                            }}};

const Shot kShare{"share", {Painter().AsGirl(), [](Playtest& game) {
                              Decorate(game);
                              game.Press("Share");
                              game.Run(0.5);
                            }}};

const Shot kShareSheet{"share_sheet",
                       {Painter(), [](Playtest& game) {
                          Decorate(game);
                          // The pause after each press gives the next button time to appear, and
                          // the last one gives the final screen time before the picture.
                          for (const char* button : {"ToolsTab", "Share", "SharePicture", "ShareConfirm"}) {
                            game.Press(button);
                            game.Run(0.5);
                          }
                        }}};

const Shot kCloseUp{"paint_close", {Painter(), [](Playtest& game) {
                                      Enter(game);
                                      game.Press("Zoom");
                                      // Presses beside the position of Turn, 22 along x at the
                                      // same height, so the spot follows the widget if the layout
                                      // moves it.
                                      game.PressAt(Vec2{game.Find("Turn").Position()} + Vec2{22, 0});
                                      game.Press("Red Paint");
                                      game.Press("BrushTab");
                                      game.Press("Fine Brush");
                                      // Two parallel strokes, 0.2 apart: the first climbs from y =
                                      // 6.1 to 6.2, the second from 5.9 to 6.0.
                                      for (const float y : {6.1f, 5.9f})
                                        Stroke(game, {0.45f, y, 0.85f}, {0.9f, y + 0.1f, 0.3f});
                                      WatchAd(game, "Heart Stamp");
                                      game.PressAt(OnScreen({0.1f, 4.6f, 0.5f}));
                                      WatchAd(game, "Airbrush");
                                      Stroke(game, {0.7f, 5, 0.2f}, {1.5f, 4.3f, 0.2f});
                                    }}};

}  // namespace
}  // namespace brawnik
