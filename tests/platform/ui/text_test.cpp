/*
 * Checks how strings become placed glyphs and how a text field edits them. The first tests call
 * the layout directly and examine glyphs, carets and the size chosen for a box centred on the
 * origin. The next go through the canvas and painter, to show that shaping is done once per
 * wording and that the font is not created before something is drawn. The typing tests feed keys
 * and letters to a focused field and compare the text that results.
 */
#include "platform/ui/text.h"

#include "platform/storage/utf8.h"
#include "platform/ui/font.h"
#include "platform/ui/painter.h"
#include "platform/ui/text_field.h"
#include "ui_fixture.h"

namespace brawnik::ui {
namespace {

using Texts = UiFixture;
using Key = Keystroke::Key;

TEST_F(Texts, WrapAtSpacesAndShrinkUntilTheyFit) {
  // Wrapping needs a space, so the single long word shrinks even where wrapping is allowed. Line
  // breaks in the text count without wrapping, and four lines at size 36 are too high for a box of
  // 100.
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
    // Glyphs of one line share a baseline, so the number of distinct heights is the number of
    // lines.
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
  const TextLayout layout = LayOutText(Service<Font>(), words, {}, {200, 100});
  // Each of the 200,000 characters keeps a caret, including those whose glyphs were cut away, so a
  // caret can still be looked up by character index.
  EXPECT_EQ(layout.carets.size(), words.size());
  EXPECT_LT(layout.glyphs.size(), 100u) << "cut short";
}

// Where each glyph's ink lies, in the box's units.
std::vector<Rect> Inks(const TextLayout& layout) {
  std::vector<Rect> inks;
  for (const auto& [id, pen] : layout.glyphs) {
    const Rect bounds = Service<Font>().DrawField(id).bounds;
    // A glyph's field extends beyond its ink by this reach on each side. It is taken off before
    // scaling, or the ink would seem to leave the box. Glyphs without extent, such as spaces, are
    // left out.
    const float reach = Font::kReach;
    if (bounds.Size().x > 0)
      inks.push_back({pen + (bounds.min + reach) * layout.size, pen + (bounds.max - reach) * layout.size});
  }
  return inks;
}

TEST_F(Texts, InEveryScriptAreDrawnWithinTheirBoxAndWithoutBoxesForMissingGlyphs) {
  std::string long500;
  for (int i = 0; i < 50; ++i) long500 += "Ünterwäsche";
  // Counts bytes, not characters: 38 words of 13 bytes make 494, and the 6 bytes of "Ünter" fill
  // the rest, so the cut falls between two characters.
  long500.resize(500);
  const struct {
    std::string text;
    bool readsRightToLeft = false;
  } cases[] = {
      {"Zoë Ångström-Ñúñez"},
      {"王小明"},
      {"さくら タロウ"},
      {"김민준"},
      {"محمد علي", true},
      {"דוד כהן", true},
      {"अर्जुन शर्मा"},
      {"สมชาย ใจดี"},
      {"💪🏋🔥 Max"},
      {long500},
      {"Tab\there\x01\x1B[31m\x7F\xC2\x85!"},
      {"\xFF\xFE broken \xC3"},
      {std::string(300, '\n')},
      {"mixed עברית and English"},
  };
  const Vec2 box{230, 70};
  // Half the box to each side of the origin, plus one unit of tolerance.
  const Rect room{-box / 2.f - 1.f, box / 2.f + 1.f};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text.substr(0, 40));
    const TextLayout layout = LayOutText(Service<Font>(), test.text, {.size = 48}, box);
    // One caret for each decoded character, also for control characters and broken bytes that may
    // leave nothing to see.
    EXPECT_EQ(layout.carets.size(), DecodeUtf8(test.text).size());
    for (const Rect& ink : Inks(layout)) EXPECT_TRUE(room.Contains(ink.min) && room.Contains(ink.max));
    for (const auto& glyph : layout.glyphs) EXPECT_NE(glyph.id.index, 0u) << "a box for a missing glyph";
    if (layout.carets.size() > 1) {
      // In text read from right to left the first caret stands right of the last. The mixed line
      // starts in Latin script and so counts as left to right.
      EXPECT_EQ(layout.carets.front().x > layout.carets.back().x, test.readsRightToLeft);
    }
  }
}

TEST_F(Texts, AreShapedSoThatLettersJoinAndMarksMove) {
  Font& font = Service<Font>();
  const auto glyphs = [&](const char* text) {
    std::vector<TextLayout::Glyph> glyphs = LayOutText(font, text, {}, {1000, 100}).glyphs;
    // Sorted by position, since the order in which glyphs are stored need not be the order in
    // which they stand on the line.
    std::ranges::sort(glyphs, {}, [](const TextLayout::Glyph& glyph) { return glyph.pen.x; });
    return glyphs;
  };
  // A meem that starts a word takes another form than one alone, and stands at the right.
  const auto joined = glyphs("مم"), alone = glyphs("م");
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_NE(joined.back().id, alone.front().id);
  // The vowel sign i is written before the consonant it follows.
  const auto ki = glyphs("कि"), ka = glyphs("क");
  ASSERT_EQ(ki.size(), 2u);
  EXPECT_NE(ki.front().id, ka.front().id);
  EXPECT_EQ(ki.back().id, ka.front().id);
  // An ellipsis ends what is cut short, at the end that it is read to.
  const TextLayout cut = LayOutText(font, "abcdefghijklmnopqrstuvwxyz", {.size = 40}, {200, 60});
  EXPECT_LT(cut.glyphs.size(), 26u);
  EXPECT_EQ(cut.glyphs.back().id, (Font::GlyphId{0, font.MainGlyph(U'…')}));
}

TEST_F(Texts, AreShapedOnlyWhenTheirWordsChange) {
  Text& text = Make<Text>(canvas, "Text", Sized({300, 60}));
  text.text = "سلام Zoë 王";
  Painter painter;
  // Returns the font's running total of shaped runs, so an unchanged number means that the frames
  // in between shaped nothing.
  const auto paint = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      runtime.Frames();
      painter.BeginFrame({720, 1280});
      Service<Canvases>().Paint(painter);
    }
    return Service<Font>().ShapedRuns();
  };
  const long first = paint(1);
  EXPECT_GT(first, 0);
  EXPECT_EQ(paint(200), first);
  text.format.size = 20;
  text.SetSize({400, 80});
  EXPECT_EQ(paint(5), first) << "a new size or box is laid out again without shaping";
  text.text = "Zoë";
  EXPECT_GT(paint(5), first);
}

TEST_F(Texts, AreNotLaidOutUntilDrawnAndThenShareOneBatchWithShapes) {
  for (int i = 0; i < 20; ++i) {
    Image& box = Make<Image>(canvas, "Box", Sized({200, 60}));
    box.cornerRadius = 10;
    Make<Text>(box, "Text").text = "Ж\xFF" + std::to_string(i);
  }
  runtime.Frames();
  // FindService looks without creating, whereas Service<Font>() would bring the font into being
  // and defeat the check.
  EXPECT_EQ(FindService<Font>(), nullptr);

  Painter painter;
  Service<Canvases>().Paint(painter);
  ASSERT_EQ(painter.List().batches.size(), 1u);
  // Nine quads for a rounded box and at least three for its text: the letter, the sign for the
  // broken byte and a digit. Numbers from 10 on have two digits, hence a lower bound.
  EXPECT_GE(painter.List().batches[0].quads, 20 * (9 + 3));
}

class Typing : public UiFixture {
 protected:
  // The click gives the field the focus, without which the strokes fed later would not reach it.
  Typing() {
    field.label = Make<Text>(field, "Text");
    Click(PointOf(field));
  }

  // Feeds all strokes in their order before running one frame, so several edits are handled
  // together. The result refers to the field's own text and changes with it.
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
  // Backspace, Delete and Left do nothing in an empty field, nor does Right at the end. Later
  // lines go on from the caret left here: Left steps over the whole emoji, so Backspace then
  // removes the ë.
  EXPECT_EQ(After({Key::Backspace, Key::Delete, Key::Left, "Zoë💪", Key::Right}), "Zoë💪");
  EXPECT_EQ(After({Key::Left, Key::Backspace, "e"}), "Zoe💪");
  EXPECT_EQ(After({Key::Delete, Key::Home, "É", Key::End, "!"}), "ÉZoe!");
  // The field is 400 wide, so this point is 10 from its left edge and puts the caret before the
  // first letter.
  Click(PointOf(field) - Vec2{190, 0});
  EXPECT_EQ(After({Key::Delete}), "Zoe!");
}

TEST_F(Typing, KeepsOnlyPrintableWellFormedTextWithinTheLimit) {
  field.mostCharacters = 4;
  // The line break and tab are dropped and the broken byte becomes one replacement character. That
  // makes three, so just the c of the second piece fits the limit of four.
  EXPECT_EQ(After({"a\n\tb\xC3", "cdef"}), "ab\uFFFDc");
}

TEST_F(Typing, EndsWithEnterOrAPressElsewhere) {
  field.submitted.Connect([this] { clicks += field.text; });
  EXPECT_TRUE(input.wantsText);
  // Enter submits and ends the typing at once, so the b that follows in the same frame is lost.
  After({"a", Key::Enter, "b"});
  EXPECT_EQ(clicks, "a");
  Click(PointOf(field));
  Click({5, 5});
  EXPECT_EQ(After({"c"}), "a");
  EXPECT_FALSE(input.wantsText);

  // Letters that reach the frame of a press elsewhere were typed before it.
  Click(PointOf(field));
  // Nothing runs between these strokes and the press, so all reach the field in one frame. End
  // makes the result independent of where the click left the caret.
  input.FeedKey(Key::End);
  input.FeedText("d");
  Click({5, 5});
  EXPECT_EQ(field.text, "ad");
  EXPECT_FALSE(input.wantsText);
}

}  // namespace
}  // namespace brawnik::ui
