#include "platform/ui/draw_list_changes.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace brawnik::ui {
namespace {

constexpr std::uint64_t kHashStart = 14695981039346656037ull, kHashStep = 1099511628211ull;

// A word at a time: this runs over every quad of every frame.
std::uint64_t Hashed(std::uint64_t hash, const void* bytes, std::size_t size) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  std::size_t i = 0;
  for (std::uint64_t word; i + sizeof word <= size; i += sizeof word) {
    std::memcpy(&word, byte + i, sizeof word);
    hash = (hash ^ word) * kHashStep;
    hash ^= hash >> 29;
  }
  for (; i < size; ++i) hash = (hash ^ byte[i]) * kHashStep;
  return hash;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

// A point of slack, so that the edges of a quad are never left out.
constexpr float kSlack = 1;
// Drawing an area again costs a pass over the list, about as much as this many points of its pixels.
constexpr float kCostOfAnArea = 64 * 64;

// What joining two areas costs beyond drawing each of them; areas may overlap, as drawing one again is harmless.
float CostOfJoining(const Rect& a, const Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

void AddArea(std::vector<Rect>& areas, Rect area) {
  if (area.Empty()) return;
  area = {area.min - kSlack, area.max + kSlack};
  // Whatever it is cheaper to draw together with the new area becomes part of it, until nothing more is.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      if (CostOfJoining(area, *other) > kCostOfAnArea) continue;
      area = Union(area, *other);
      areas.erase(other);
      grew = true;
      break;
    }
  }
  areas.push_back(area);
  while (areas.size() > DrawListChanges::kMostAreas) {
    std::size_t bestA = 0, bestB = 1;
    float least = std::numeric_limits<float>::max();
    for (std::size_t a = 0; a < areas.size(); ++a) {
      for (std::size_t b = a + 1; b < areas.size(); ++b) {
        if (const float cost = CostOfJoining(areas[a], areas[b]); cost < least) least = cost, bestA = a, bestB = b;
      }
    }
    const Rect joined = Union(areas[bestA], areas[bestB]);
    areas.erase(areas.begin() + bestB);
    areas.erase(areas.begin() + bestA);
    AddArea(areas, {joined.min + kSlack, joined.max - kSlack});
  }
}

}  // namespace

std::vector<Rect> DrawListChanges::Compare(const DrawList& list, Vec2 screen,
                                           const std::function<bool(const Texture&)>& unsteady) {
  std::vector<Quad> quads;
  quads.reserve(list.vertices.size() / 4);
  std::vector<TextureRef> textures;
  std::unordered_map<const Texture*, std::uint64_t> versions;
  // What is drawn straight is drawn anew in every frame, so only what is kept is compared.
  std::size_t vertex = 0, straightVertices = 0;
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.place != DrawList::Place::Kept) {
      vertex += 4 * static_cast<std::size_t>(batch.quads);
      straightVertices += 4 * static_cast<std::size_t>(batch.quads);
      continue;
    }
    const Texture* const texture = batch.texture.get();
    bool steady = true;
    if (texture) {
      textures.push_back(batch.texture);
      versions[texture] = texture->Version();
      const auto known = versions_.find(texture);
      // The quads of a texture that the last list did not draw match none of its quads anyway.
      steady = (known == versions_.end() || known->second == texture->Version()) && !(unsteady && unsteady(*texture));
    }
    std::uint64_t state = Hashed(kHashStart, &texture, sizeof texture);
    state = Hashed(state, &batch.opaque, sizeof batch.opaque);
    const Rect clip = batch.clip.value_or(Rect{Vec2{0}, screen});
    if (batch.clip) state = Hashed(state, &clip, sizeof clip);
    for (int quad = 0; quad < batch.quads; ++quad, vertex += 4) {
      const DrawList::Vertex* corners = &list.vertices[vertex];
      quads.push_back(
          {Hashed(state, corners, 4 * sizeof *corners), list.QuadBounds(vertex / 4).ClippedTo(clip), steady});
    }
  }

  std::vector<Rect> areas;
  if (!known_ || list.vertices.size() - straightVertices != quads.size() * 4) {
    areas.push_back({Vec2{0}, screen});
  } else {
    // Each steady quad of this list takes the first unclaimed one of the last with the same key. An unsteady one
    // takes none, so that both its place and that of its match are drawn again.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> lastByKey;
    for (std::size_t i = last_.size(); i-- > 0;) lastByKey[last_[i].key].push_back(i);
    std::vector<bool> claimed(last_.size());
    std::size_t lastClaimed = 0;
    bool inOrder = true;
    for (const Quad& quad : quads) {
      auto found = quad.steady ? lastByKey.find(quad.key) : lastByKey.end();
      if (found == lastByKey.end() || found->second.empty()) {
        AddArea(areas, quad.bounds);
        continue;
      }
      const std::size_t match = found->second.back();
      found->second.pop_back();
      claimed[match] = true;
      // Quads that stay must keep their order, or what overlaps may come out the other way round.
      inOrder = inOrder && match >= lastClaimed;
      lastClaimed = match;
    }
    for (std::size_t i = 0; i < last_.size(); ++i) {
      if (!claimed[i]) AddArea(areas, last_[i].bounds);
    }
    if (!inOrder) areas = {{Vec2{0}, screen}};
  }

  last_ = std::move(quads);
  textures_ = std::move(textures);
  versions_ = std::move(versions);
  known_ = true;
  for (Rect& area : areas) area = area.ClippedTo({Vec2{0}, screen});
  std::erase_if(areas, [](const Rect& area) { return area.Empty(); });
  return areas;
}

}  // namespace brawnik::ui
