/*
 * Reads the marker design from JSON and builds two things on the markers canvas: signposts pinned
 * to heights, and a rope hung with pennants. The signposts go to a DynamicObjectDistanceManager,
 * each paired with the muscle at which the lifter's head reaches it. The rope makes its pennants
 * through a template, and a component on the ribbon's holder fades it out once the HeadObstacle
 * reports that it has slipped. The design structs check the data as they load, and the builders
 * rely on those checks.
 */
#include "scenes/hud/map_markers.h"

#include "core/character/growth_table.h"
#include "core/markers/dynamic_object_distance_manager.h"
#include "core/markers/head_obstacle.h"
#include "core/markers/height_pin.h"
#include "core/markers/rope.h"
#include "platform/storage/assets.h"
#include "platform/ui/ribbon.h"
#include "scenes/hud/declutter.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/widgets.h"
#include "scenes/lifter/figure_kit.h"
#include "scenes/lifter/lifter.h"
#include "screens/format/height_formatter.h"

namespace brawnik {
namespace {

struct LabelDesign {
  std::string name;
  float height = 0;

  void MapJson(JsonMapper& json) {
    json.Required("name", name);
    json.Required("height", height);
  }
};

struct RibbonDesign {
  RopeTuning rope;
  float span = 0;
  std::vector<Color> pennants;

  void MapJson(JsonMapper& json) {
    // The rope's tuning is read from the same JSON object, so its keys stand beside "span" and
    // "pennants" rather than in an object of their own.
    rope.MapJson(json);
    json.Required("span", span);
    json.Required("pennants", pennants);
    // BuildRibbon picks a colour modulo the number of pennants, which would divide by zero on an
    // empty list.
    if (pennants.empty()) json.Fail("pennants", "needs a colour");
  }
};

struct MarkersDesign {
  std::vector<LabelDesign> labels;
  RibbonDesign ribbon;

  void MapJson(JsonMapper& json) {
    json.Required("labels", labels);
    json.Required("ribbon", ribbon);
    // Only a drop is refused: heights of 2, 2, 5 pass and 2, 5, 4 fail.
    if (!std::ranges::is_sorted(labels, {}, &LabelDesign::height)) json.Fail("labels", "the heights must rise");
  }
};

// A signpost at the right, clear of the held object and the best height, with its tip at the height.
SceneObject& AddLabel(ui::Parent parent, const LabelDesign& design, Declutter& declutter) {
  // The height pin goes on this empty parent and the declutter is given the sign within it, so the
  // two work on separate objects.
  ui::Widget& label = ui::Make(parent, design.name, ui::At(ui::kRight, {-66, 0}, {0, 0}));
  label.Object().Add<HeightPin>(design.height);
  ui::Widget& sign = ui::Make(label, "Sign", ui::Sized({124, 56}));
  declutter.Add(sign, Declutter::Rank::Signpost);
  kit::Icon(sign, "Board", ui::Sized({124, 124}), "height_sign");
  kit::Caption(sign, "Name", ui::At(ui::kCenter, {8, 9}, {92, 24}), design.name, 19);
  const std::string feet = HeightFormatter::MilimeterToImperial(design.height * HeightFormatter::kPerWorldUnit);
  kit::Caption(sign, "Height", ui::At(ui::kCenter, {8, -10}, {92, 20}), feet, 15, palette::kSoftInk);
  return label.Object();
}

// A label goes at the muscle that brings the top of the head up to it.
void BuildLabels(SceneObject& root, const Hud& hud, const std::vector<LabelDesign>& labels) {
  const GrowthTable growth = LifterGrowth();
  auto& manager = root.AddChild("Distance labels").Add<DynamicObjectDistanceManager>();
  ui::Widget& holder = ui::Make(hud.markers, "Distance labels");
  // Puts the holder first among the children of the markers canvas. BuildRibbon does the same
  // later, so the ribbon's holder ends up ahead of this one.
  holder.Object().MoveAmongSiblings(0);
  for (const LabelDesign& label : labels) {
    // The label's height over the figure's height is the scale the lifter needs. If the figure
    // were 2 units tall, a label at 10 would ask the growth table for the muscle at scale 5. The
    // entries keep the rising order of the file.
    manager.m_MapLabels.push_back(
        {growth.MuscleAt(label.height / Service<FigureKit>().height), {AddLabel(holder, label, hud.declutter)}});
  }
}

// The ribbon is drawn over the 3D picture, where it would hang across the body.
class FadesOnceSlipped : public Component {
 public:
  // Keeps a reference, so the obstacle must outlive this component.
  explicit FadesOnceSlipped(const HeadObstacle& head) : head_(head) {}

 private:
  void OnFrame() override { FadeTowards(*Object().Get<ui::Widget>(), !head_.HasRibbonSlipped()); }

  const HeadObstacle& head_;
};

void BuildRibbon(SceneObject& root, const Hud& hud, const RibbonDesign& design) {
  ui::Widget& holder = ui::Make(hud.markers, "Ribbon holder");
  holder.Object().MoveAmongSiblings(0);
  ui::Ribbon& line = ui::Make<ui::Ribbon>(holder, "Ribbon rope", ui::Sized({0, 0}));
  line.outline = {palette::kInk, 2.5f};

  Rope& rope = line.Object().Add<Rope>(design.rope);
  rope.AttachPointLeft = line.Object().AddChild("Left end");
  rope.AttachPointRight = line.Object().AddChild("Right end");
  // The ends lie evenly about the middle: a span of 600 puts them at -300 and 300.
  rope.AttachPointLeft->SetLocalPosition({-design.span / 2, 0, 0});
  rope.AttachPointRight->SetLocalPosition({design.span / 2, 0, 0});
  // The template is kept by the rope and can run after BuildMapMarkers has returned and its design
  // is gone, hence the copy of the colours. The rope itself is held by reference, as it owns the
  // template.
  rope.NodeTemplate = [&rope, colors = design.pennants](SceneObject& parent) -> RopeNode& {
    ui::Widget& node = ui::Make(parent, "RopeNode", ui::Sized({0, 0}));
    // The number of nodes already in the rope picks the colour, so three colours go 0, 1, 2, 0.
    // This needs the rope to list a node before it asks for the next.
    kit::Icon(node, "Pennant", ui::At(ui::kCenter, {0, -20}, {44, 44}), "pennant").color =
        colors[rope.RopeNodes.size() % colors.size()];
    return node.Object().Add<RopeNode>();
  };

  holder.Object().Add<FadesOnceSlipped>(root.AddChild("Head obstacle").Add<HeadObstacle>(rope.RibbonHeight));
}

}  // namespace

void BuildMapMarkers(SceneObject& root, const Hud& hud) {
  const auto design = LoadAsset<MarkersDesign>("data/markers.json");
  BuildLabels(root, hud, design.labels);
  BuildRibbon(root, hud, design.ribbon);
}

}  // namespace brawnik
