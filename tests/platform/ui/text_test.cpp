#include "platform/ui/text.h"

#include "platform/ui/font.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

namespace brawnik::ui {
namespace {

using Texts = UiFixture;
using Key = Keystroke::Key;

TEST_F(Texts, WrapAtSpacesAndShrinkUntilTheyFit) {
  const struct {
    const char* text;
    bool wraps;
    std::size_t lines;
    bool shrunk;
  } cases[] = {
      {"Sell", false, 1, false},
      {"One two three four", false, 1, true},
      {"One two three four", true, 2, false},
      {"Unbreakablewordhere", true, 1, true},
      {"a\nb\nc\nd", false, 4, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    const TextLayout layout = LayOutText(Service<Font>(), test.text, {.size = 36, .wraps = test.wraps}, {200, 100});
    std::set<float> baselines;
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
      baselines.insert(glyph.pen.y);
      EXPECT_TRUE((Rect{{-100.1f, -50}, {100.1f, 50}}.Contains(glyph.pen)));
    }
    EXPECT_EQ(baselines.size(), test.lines);
    EXPECT_EQ(layout.size < 36, test.shrunk);
  }
}

TEST_F(Texts, OfAHundredThousandWordsAreSetWithoutAStall) {
  std::string words;
  for (int i = 0; i < 100'000; ++i) words += "a ";
  EXPECT_EQ(LayOutText(Service<Font>(), words, {}, {200, 100}).glyphs.size(), words.size());
}

TEST_F(Texts, AreNotLaidOutUntilDrawnAndThenShareOneBatchWithShapes) {
  for (int i = 0; i < 20; ++i) {
    Image& box = Make<Image>(canvas, "Box", Sized({200, 60}));
    box.cornerRadius = 10;
    Make<Text>(box, "Text").text = "Ж\xFF" + std::to_string(i);
  }
  runtime.Frames();
  EXPECT_EQ(FindService<Font>(), nullptr);

  Painter painter;
  Service<Canvases>().Paint(painter);
  ASSERT_EQ(painter.List().batches.size(), 1u);
  EXPECT_GE(painter.List().batches[0].quads, 20 * (9 + 3));
}

class Typing : public UiFixture {
 protected:
  Typing() {
    field.label = Make<Text>(field, "Text");
    Click(PointOf(field));
  }

  const std::string& After(std::initializer_list<std::variant<const char*, Key>> strokes) {
    for (const auto& stroke : strokes) {
      stroke.index() == 0 ? input.FeedText(std::get<0>(stroke)) : input.FeedKey(std::get<1>(stroke));
    }
    runtime.Frames();
    return field.text;
  }

  TextField& field = Make<TextField>(canvas, "Field", Sized({400, 60}));
};

TEST_F(Typing, EditsWholeCharactersAtTheCaret) {
  EXPECT_EQ(After({Key::Backspace, Key::Delete, Key::Left, "Zoë💪", Key::Right}), "Zoë💪");
  EXPECT_EQ(After({Key::Left, Key::Backspace, "e"}), "Zoe💪");
  EXPECT_EQ(After({Key::Delete, Key::Home, "É", Key::End, "!"}), "ÉZoe!");
  Click(PointOf(field) - Vec2{190, 0});
  EXPECT_EQ(After({Key::Delete}), "Zoe!");
}

TEST_F(Typing, KeepsOnlyPrintableWellFormedTextWithinTheLimit) {
  field.mostCharacters = 4;
  EXPECT_EQ(After({"a\n\tb\xC3", "cdef"}), "ab\uFFFDc");
}

TEST_F(Typing, EndsWithEnterOrAPressElsewhere) {
  field.submitted.Connect([this] { clicks += field.text; });
  EXPECT_TRUE(input.wantsText);
  After({"a", Key::Enter, "b"});
  EXPECT_EQ(clicks, "a");
  Click(PointOf(field));
  Click({5, 5});
  EXPECT_EQ(After({"c"}), "a");
  EXPECT_FALSE(input.wantsText);

  // Letters that reach the frame of a press elsewhere were typed before it.
  Click(PointOf(field));
  input.FeedKey(Key::End);
  input.FeedText("d");
  Click({5, 5});
  EXPECT_EQ(field.text, "ad");
  EXPECT_FALSE(input.wantsText);
}

}  // namespace
}  // namespace brawnik::ui
