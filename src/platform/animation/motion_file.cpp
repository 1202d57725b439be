/*
 * Loads a graph and its clips in two stages. The MapJson functions first read JSON into entries
 * that still refer to states, parameters, bones and clips by name, and check what can be checked
 * within one file. GraphLinker then replaces the names by indices and reads each state's clip on
 * the way. Parameters have to be in place before the layers are linked, and masks are filled last,
 * once the clips have yielded their bones.
 */
#include "platform/animation/motion_file.h"

#include <algorithm>
#include <map>

#include "platform/model/body/sides.h"
#include "platform/storage/files.h"

namespace brawnik {

// The argument is not a field of the clip file: LinkClip fills it in from the state that plays the
// clip.
void MapJson(JsonMapper& json, MotionEvent& event) {
  json.Required("time", event.time);
  json.Required("name", event.name);
}

void MapJson(JsonMapper& json, MotionClip::Cue& cue) {
  json("from", cue.from);
  json("to", cue.to);
  json.Required("name", cue.name);
}

void MapJson(JsonMapper& json, MotionGraph::Parameter& parameter) {
  json.Required("name", parameter.name);
  json("initial", parameter.initial);
  json("trigger", parameter.trigger);
}

namespace {

// Keys of [time, x, y, z], by bone.
using KeyTable = std::map<std::string, std::vector<Vec4>>;

struct ClipFile {
  MotionClip clip;
  KeyTable angles, offsets;

  void MapJson(JsonMapper& json) {
    json.Required("seconds", clip.seconds);
    // Written as a negation so that NaN fails too. Animator::Advance divides by this value.
    if (!(clip.seconds > 0)) json.Fail("seconds", "must be above 0");
    json("loop", clip.loop);
    json("events", clip.events);
    // CollectEvents goes through the events as stored; the stable sort leaves those with equal
    // times in file order.
    std::ranges::stable_sort(clip.events, {}, &MotionEvent::time);
    json("cues", clip.cues);
    MapKeys(json, "angles", angles);
    MapKeys(json, "offsets", offsets);
  }

  static void MapKeys(JsonMapper& json, std::string_view name, KeyTable& table) {
    json(name, table);
    for (const auto& [bone, keys] : table) {
      // Equal times are refused as well, since the curve divides by the time between two keys: 0,
      // 0.5, 0.5 fails.
      const auto backwards = [](const Vec4& first, const Vec4& second) { return first[0] >= second[0]; };
      if (std::ranges::adjacent_find(keys, backwards) != keys.end()) json.Fail(name, bone + " needs rising times");
    }
  }
};

struct StateEntry {
  std::string name, tag, clip, speed;
  bool mirrored = false;
  int eventArgument = 0;

  void MapJson(JsonMapper& json) {
    json.Required("name", name);
    json("tag", tag);
    json("clip", clip);
    json("speed", speed);
    json("mirrored", mirrored);
    json("eventArgument", eventArgument);
  }
};

// An empty `from` stands for every state. Each pair in `when` names a parameter and whether it
// must be other than 0.
struct TransitionEntry {
  std::string from, to;
  std::map<std::string, bool> when;
  bool atEnd = false;
  float fade = 0;

  void MapJson(JsonMapper& json) {
    json("from", from);
    json.Required("to", to);
    json("when", when);
    json("atEnd", atEnd);
    json("fade", fade);
  }
};

struct LayerEntry {
  // Left out, the mask covers every bone; an empty list covers none, so the clips of the layer are
  // all added to what lies below.
  std::optional<std::vector<std::string>> mask;
  std::vector<StateEntry> states;
  std::vector<TransitionEntry> transitions;

  void MapJson(JsonMapper& json) {
    json("mask", mask);
    json("states", states);
    if (states.empty()) json.Fail("states", "needs a state to start in");
    json("transitions", transitions);
  }
};

struct GraphFile {
  std::vector<MotionGraph::Parameter> parameters;
  std::vector<std::string> levelBones;
  std::vector<LayerEntry> layers;

  void MapJson(JsonMapper& json) {
    json("parameters", parameters);
    json("levelBones", levelBones);
    json.Required("layers", layers);
  }
};

// Turns the names in the files into indices.
class GraphLinker {
 public:
  explicit GraphLinker(const std::function<std::string(std::string_view)>& readFile) : readFile_(readFile) {}

  MotionGraph Link(std::string_view file) {
    const auto source = Read<GraphFile>(file);
    graph_.parameters = source.parameters;
    for (const std::string& bone : source.levelBones) graph_.levelBones.push_back(Bone(bone));
    try {
      for (const LayerEntry& layer : source.layers) graph_.layers.push_back(LinkLayer(layer));
    } catch (const std::invalid_argument& unknownName) {
      // A name unknown to ParameterIndex or State carries no file, so the graph's own is added
      // here.
      throw FileError(file, unknownName.what());
    }
    // Only now are all the bones known.
    for (std::size_t i = 0; i < source.layers.size(); ++i) {
      const auto& mask = source.layers[i].mask;
      for (const std::string& bone : graph_.bones) {
        graph_.layers[i].mask.push_back(!mask || std::ranges::count(*mask, bone) > 0);
      }
    }
    // A member is not moved by a plain return, and the linker is spent after this, so it serves
    // for one Link.
    return std::move(graph_);
  }

 private:
  template <class T>
  T Read(std::string_view file) const {
    try {
      return FromJson<T>(readFile_(file));
    } catch (const JsonError& error) {
      throw FileError(file, error.what());
    }
  }

  // Numbers bones in order of first mention, beginning with the level bones: a new name is
  // appended, a known one keeps its index.
  int Bone(const std::string& name) {
    if (std::ranges::count(graph_.bones, name) == 0) graph_.bones.push_back(name);
    return static_cast<int>(std::ranges::find(graph_.bones, name) - graph_.bones.begin());
  }

  // Indices into the entries fit layer.states too, because LinkLayer appends one state for each
  // entry in the same order.
  static int State(const LayerEntry& layer, const std::string& name) {
    const auto found = std::ranges::find(layer.states, name, &StateEntry::name);
    if (found == layer.states.end()) throw std::invalid_argument("there is no state named " + name);
    return static_cast<int>(found - layer.states.begin());
  }

  MotionLayer LinkLayer(const LayerEntry& source) {
    MotionLayer layer;
    for (const StateEntry& entry : source.states) {
      MotionState& state = layer.states.emplace_back(MotionState{entry.name, entry.tag});
      if (!entry.clip.empty()) state.clip = LinkClip(entry);
      if (!entry.speed.empty()) state.speed = graph_.ParameterIndex(entry.speed);
    }
    for (const TransitionEntry& entry : source.transitions) {
      MotionTransition transition{.to = State(source, entry.to), .atEnd = entry.atEnd, .fade = entry.fade};
      if (!entry.from.empty()) transition.from = State(source, entry.from);
      for (const auto& [name, wanted] : entry.when) {
        transition.conditions.push_back({graph_.ParameterIndex(name), wanted});
      }
      layer.transitions.push_back(std::move(transition));
    }
    return layer;
  }

  MotionClip LinkClip(const StateEntry& state) {
    // The file is read afresh for each state, so states that share it can differ in mirroring and
    // event argument.
    auto [clip, angles, offsets] = Read<ClipFile>(state.clip);
    for (MotionEvent& event : clip.events) event.argument = state.eventArgument;
    const auto addTracks = [&](const KeyTable& table, MotionCurve MotionClip::Track::*curve, Vec3 mirror) {
      for (const auto& [bone, keys] : table) {
        // A bone in both tables gets two tracks, each with one empty curve, which Apply skips.
        MotionClip::Track track{Bone(state.mirrored ? OtherSide(bone) : bone)};
        for (const Vec4& key : keys) {
          (track.*curve).keys.push_back({key[0], Vec3{key[1], key[2], key[3]} * (state.mirrored ? mirror : Vec3{1})});
        }
        clip.tracks.push_back(std::move(track));
      }
    };
    addTracks(angles, &MotionClip::Track::angles, kMirrorAngles);
    addTracks(offsets, &MotionClip::Track::offset, kMirrorPlace);
    return std::move(clip);
  }

  const std::function<std::string(std::string_view)>& readFile_;
  MotionGraph graph_;
};

}  // namespace

MotionGraph LoadMotionGraph(std::string_view file, const std::function<std::string(std::string_view)>& readFile) {
  return GraphLinker{readFile}.Link(file);
}

}  // namespace brawnik
