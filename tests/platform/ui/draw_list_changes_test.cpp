/*
 * Checks which areas of a screen must be redrawn when one draw list follows another. The tests
 * build lists of plain rectangles, hand them in turn to one DrawListChanges, and ask whether the
 * returned areas cover what changed and stay clear of what did not. The order of calls matters,
 * because a comparison also makes its list the basis for the next one. A call added or dropped in
 * the middle therefore changes what the later expectations mean.
 */
#include "platform/ui/draw_list_changes.h"

#include <gtest/gtest.h>

namespace brawnik::ui {
namespace {

constexpr Vec2 kScreen{720, 1280};
constexpr Rect kWhole{Vec2{0}, kScreen};

// A batch holds a count of quads but no index into the vertices, so the four corners must be
// appended in batch order. A quad with the texture of the last batch joins that batch.
void AddQuad(DrawList& list, const Rect& rect, Pixel color = {255, 255, 255, 255}, TextureRef texture = nullptr) {
  if (list.batches.empty() || list.batches.back().texture != texture) list.batches.push_back({texture});
  ++list.batches.back().quads;
  for (const Vec2& corner : {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}})
    list.vertices.push_back({.position = corner, .color = color});
}

// One area must hold the whole rectangle; a rectangle split between two areas counts as not
// covered.
bool Covers(const std::vector<Rect>& areas, const Rect& rect) {
  return std::ranges::any_of(areas, [&](const Rect& area) {
    return area.min.x <= rect.min.x && area.min.y <= rect.min.y && area.max.x >= rect.max.x && area.max.y >= rect.max.y;
  });
}

// The comparisons are strict, so an area that merely shares an edge with the rectangle does not
// touch it.
bool Touches(const std::vector<Rect>& areas, const Rect& rect) {
  return std::ranges::any_of(areas, [&](const Rect& area) {
    return area.min.x < rect.max.x && rect.min.x < area.max.x && area.min.y < rect.max.y && rect.min.y < area.max.y;
  });
}

constexpr Rect kLeft{{10, 10}, {110, 110}}, kRight{{600, 1100}, {700, 1200}}, kMiddle{{300, 600}, {400, 700}};

TEST(DrawListChanges, OnlyWhatChangedIsDrawnAgain) {
  DrawListChanges changes;
  DrawList list;
  AddQuad(list, kLeft);
  AddQuad(list, kRight);
  // With no earlier list to compare with, the answer is the whole screen; the same list again then
  // yields nothing.
  EXPECT_EQ(changes.Compare(list, kScreen), std::vector{kWhole});
  EXPECT_TRUE(changes.Compare(list, kScreen).empty());

  DrawList recoloured;
  AddQuad(recoloured, kLeft, {255, 0, 0, 255});
  AddQuad(recoloured, kRight);
  const auto areas = changes.Compare(recoloured, kScreen);
  EXPECT_TRUE(Covers(areas, kLeft));
  EXPECT_FALSE(Touches(areas, kRight));

  // The basis is now the recoloured list, so the red left quad is unchanged. A moved quad dirties
  // two places, the one it left and the one it took.
  DrawList moved;
  AddQuad(moved, kLeft, {255, 0, 0, 255});
  AddQuad(moved, kMiddle);
  const auto afterMove = changes.Compare(moved, kScreen);
  EXPECT_TRUE(Covers(afterMove, kRight));
  EXPECT_TRUE(Covers(afterMove, kMiddle));
  EXPECT_FALSE(Touches(afterMove, kLeft));

  EXPECT_TRUE(Covers(changes.Compare({}, kScreen), kLeft));
  changes.Forget();
  EXPECT_EQ(changes.Compare({}, kScreen), std::vector{kWhole});
}

// The straight part is drawn anew in each frame, so only a quad that joins or leaves the rest is a change.
TEST(DrawListChanges, TheStraightPartIsNoChangeUntilItsQuadsJoinTheRest) {
  using enum DrawList::Place;
  const auto listWith = [](const Rect& straight, DrawList::Place place) {
    DrawList list;
    AddQuad(list, straight);
    list.batches.back().place = place;
    // Both quads have no texture, so without this new batch AddQuad would put the right quad into
    // the straight part's batch and give it that place too.
    list.batches.push_back({});
    AddQuad(list, kRight);
    return list;
  };
  DrawListChanges changes;
  changes.Compare(listWith(kLeft, Under), kScreen);
  EXPECT_TRUE(changes.Compare(listWith(kMiddle, Under), kScreen).empty());
  EXPECT_TRUE(changes.Compare(listWith(kLeft, Over), kScreen).empty());

  const auto joined = changes.Compare(listWith(kMiddle, Kept), kScreen);
  EXPECT_TRUE(Covers(joined, kMiddle));
  EXPECT_FALSE(Touches(joined, kRight));
  EXPECT_TRUE(Covers(changes.Compare(listWith(kLeft, Over), kScreen), kMiddle));
}

// The two quads overlap from 50 to 110 on both axes, so their order decides which colour shows
// there, though the set of quads is the same.
TEST(DrawListChanges, QuadsThatTradePlacesInTheOrderRedrawEverything) {
  DrawListChanges changes;
  DrawList list, swapped;
  AddQuad(list, kLeft, {255, 0, 0, 255});
  AddQuad(list, {{50, 50}, {150, 150}}, {0, 255, 0, 255});
  AddQuad(swapped, {{50, 50}, {150, 150}}, {0, 255, 0, 255});
  AddQuad(swapped, kLeft, {255, 0, 0, 255});
  changes.Compare(list, kScreen);
  EXPECT_EQ(changes.Compare(swapped, kScreen), std::vector{kWhole});
}

TEST(DrawListChanges, QuadsOfATextureThatShowsSomethingNewAreDrawnAgain) {
  const auto picture = std::make_shared<Texture>(4, 4), stage = std::make_shared<Texture>(4, 4);
  DrawList list;
  AddQuad(list, kLeft, {255, 255, 255, 255}, picture);
  AddQuad(list, kMiddle, {255, 255, 255, 255}, stage);
  AddQuad(list, kRight);
  DrawListChanges changes;
  changes.Compare(list, kScreen);

  picture->MarkChanged({0, 0, 1, 1});
  auto areas = changes.Compare(list, kScreen);
  EXPECT_TRUE(Covers(areas, kLeft));
  EXPECT_FALSE(Touches(areas, kMiddle) || Touches(areas, kRight));

  // The earlier comparison has already taken in the picture's change, so the left quad is at rest
  // again. The stage was never marked; the predicate alone reports it as changed.
  areas = changes.Compare(list, kScreen, [&](const Texture& texture) { return &texture == stage.get(); });
  EXPECT_TRUE(Covers(areas, kMiddle));
  EXPECT_FALSE(Touches(areas, kLeft) || Touches(areas, kRight));
}

TEST(DrawListChanges, ScatteredChangesComeInAFewAreasThatCoverThemAll) {
  DrawList before, after;
  std::vector<Rect> changed;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 6; ++column) {
      const Vec2 corner{column * 120 + 10, row * 105 + 10};
      const Rect rect{corner, corner + 30.f};
      AddQuad(before, rect);
      // Picks 15 of the 72 quads, spread over all rows: row 0 changes columns 0 and 5, row 1
      // changes column 1, row 2 column 2.
      const bool changes = (row * 7 + column * 3) % 5 == 0;
      AddQuad(after, rect, changes ? Pixel{0, 0, 0, 255} : Pixel{255, 255, 255, 255});
      if (changes) changed.push_back(rect);
    }
  }
  DrawListChanges changes;
  changes.Compare(before, kScreen);
  const auto areas = changes.Compare(after, kScreen);
  EXPECT_LE(areas.size(), DrawListChanges::kMostAreas);
  for (const Rect& rect : changed) EXPECT_TRUE(Covers(areas, rect));
}

}  // namespace
}  // namespace brawnik::ui
