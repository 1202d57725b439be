#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <ranges>
#include <span>
#include <vector>

#include "platform/render/gl_name.h"

namespace brawnik {

// One input of a vertex shader, and where it lies in a vertex.
struct GlAttribute {
  enum class Type { Float, UnitByte, WholeByte };  // a unit byte reads as 0 to 1, a whole byte as 0 to 255

  int location = 0;
  int components = 0;
  std::size_t offset = 0;
  Type type = Type::Float;
};

// Indexed triangles on the GPU. Drawn through Gpu::Draw.
class GlGeometry {
 public:
  // Adds a list of vertices of `stride` bytes each, and gives its number: 0 for the first.
  int AddStream(std::size_t stride, std::initializer_list<GlAttribute> attributes);

  // These replace what was there, and may be called every frame. Once filled, a list keeps its room on the GPU and
  // grows by a quarter when it must, so that lists of changing length are mostly written over in place.
  template <std::ranges::contiguous_range Vertices>
  void SetVertices(const Vertices& vertices, int stream = 0) {
    Fill(stream, std::as_bytes(std::span{vertices}));
  }
  void SetIndices(std::span<const std::uint32_t> indices);

  std::size_t IndexCount() const { return indexCount_; }
  // Whether the first list and the indices have room for that many bytes and indices already.
  bool Holds(std::size_t vertexBytes, std::size_t indexCount) const {
    return !streams_.empty() && streams_[0].room >= vertexBytes && indices_.room >= indexCount * sizeof(std::uint32_t);
  }
  void Bind() const { glBindVertexArray(array_); }

 private:
  struct Buffer {
    GlBufferName name;
    std::size_t room = 0;  // in bytes; none until it is first filled
  };

  void Fill(int stream, std::span<const std::byte> bytes);
  // Into the buffer bound to `target`.
  static void Store(GLenum target, Buffer& buffer, std::span<const std::byte> bytes);

  GlVertexArrayName array_;
  std::vector<Buffer> streams_;
  Buffer indices_;
  std::size_t indexCount_ = 0;
};

}  // namespace brawnik
