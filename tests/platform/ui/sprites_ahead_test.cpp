#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/sprite_library.h"
#include "ui_fixture.h"

namespace brawnik::ui {
namespace {

// A panel that is not shown yet, with pictures whose drawing is counted.
struct SpritesAhead : UiFixture {
  SpritesAhead() { panel.Hide(); }

  Image& Picture(Parent parent, const std::string& sprite, const Placement& place,
                 SpriteLibrary::Threads threads = SpriteLibrary::Threads::Drawing) {
    std::atomic<int>& count = drawn[sprite];
    Service<SpriteLibrary>().Register(
        sprite,
        [&count](int pixels) {
          ++count;
          return Texture(pixels, pixels, Pixel{200, 10, 10});
        },
        threads);
    Image& image = Make<Image>(parent, sprite, place);
    image.sprite = sprite;
    return image;
  }

  void PaintFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      runtime.Frames();
      Service<Canvases>().Paint(painter);
      painter.TakeNewPictures();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));  // for the drawing on another thread
    }
  }

  // Paints until a picture too large for a shared page, drawn on another thread, is kept: it is then handed over on a
  // page of its own. That takes as long as the other thread needs, which is much longer on a busy machine.
  bool PaintUntilALargeOneIsKept() {
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
         std::chrono::steady_clock::now() < end;) {
      runtime.Frames();
      Service<Canvases>().Paint(painter);
      for (const Atlas::NewPicture& picture : painter.TakeNewPictures()) {
        if (std::max(picture.picture.Width(), picture.picture.Height()) > 256) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  Widget& panel = Make(canvas, "Panel", Fill());
  Painter painter;
  std::map<std::string, std::atomic<int>> drawn;
};

TEST_F(SpritesAhead, AreDrawnOverTheNextFramesAndNotAgainWhenShown) {
  Picture(panel, "Here", At(kCenter, {-100, 0}, {100, 100}));
  Picture(panel, "Elsewhere", At(kCenter, {100, 0}, {100, 100}), SpriteLibrary::Threads::Any);
  Picture(panel, "Large", At(kCenter, {0, 0}, {600, 600}), SpriteLibrary::Threads::Any);
  Widget& window = Make(panel, "Window", At(kBottom, {0, 100}, {200, 200}));
  window.clips = true;
  Picture(window, "InView", At(kCenter, {}, {100, 100}));
  Picture(window, "OutOfView", At(kCenter, {0, 400}, {100, 100}));
  Picture(panel, "Hidden", At(kTop, {0, -100}, {100, 100})).Hide();

  Service<Canvases>().PrepareAhead(panel);
  PaintFrames(1);
  EXPECT_EQ(drawn["Here"] + drawn["InView"], 1) << "one a frame on the drawing thread";
  PaintFrames(60);
  panel.Show();
  PaintFrames(1);
  for (const char* sprite : {"Here", "Elsewhere", "Large", "InView"}) EXPECT_EQ(drawn[sprite], 1) << sprite;
  EXPECT_EQ(drawn["OutOfView"] + drawn["Hidden"], 0);
  EXPECT_FALSE(painter.List().batches.empty());
}

// The largest pictures are kept only while they are shown; one drawn ahead waits for its first showing, but not
// for ever.
TEST_F(SpritesAhead, ALargeOneThatIsNeverShownIsLetGo) {
  Picture(panel, "Large", Fill(), SpriteLibrary::Threads::Any);
  Service<Canvases>().PrepareAhead(panel);
  ASSERT_TRUE(PaintUntilALargeOneIsKept());
  ASSERT_EQ(drawn["Large"], 1);
  runtime.Run(20);
  PaintFrames(1);
  panel.Show();
  PaintFrames(1);
  EXPECT_EQ(drawn["Large"], 1);

  Widget& other = Make(canvas, "Other", Fill());
  other.Hide();
  Picture(other, "Forgotten", Fill(), SpriteLibrary::Threads::Any);
  Service<Canvases>().PrepareAhead(other);
  ASSERT_TRUE(PaintUntilALargeOneIsKept());
  runtime.Run(40);
  PaintFrames(1);
  other.Show();
  PaintFrames(1);
  EXPECT_EQ(drawn["Forgotten"], 2);
}

}  // namespace
}  // namespace brawnik::ui
