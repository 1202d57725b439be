/*
 * Keeps vertex streams and indices in GL buffers under one vertex array. AddStream records a
 * stream's layout once; later fillings change only the contents, so a stream must be added before
 * it is filled.
 */
#include "platform/render/gl_geometry.h"

namespace brawnik {

int GlGeometry::AddStream(std::size_t stride, std::initializer_list<GlAttribute> attributes) {
  // Attribute layouts are recorded in the bound vertex array, so this one must be bound first.
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, streams_.emplace_back().name);
  for (const GlAttribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.components,
                          attribute.type == GlAttribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == GlAttribute::Type::UnitByte, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
  return static_cast<int>(streams_.size()) - 1;
}

void GlGeometry::Fill(int stream, std::span<const std::byte> bytes) {
  Buffer& buffer = streams_.at(stream);
  glBindBuffer(GL_ARRAY_BUFFER, buffer.name);
  Store(GL_ARRAY_BUFFER, buffer, bytes);
}

void GlGeometry::SetIndices(std::span<const std::uint32_t> indices) {
  // The index buffer's binding belongs to the vertex array, too; without this it would land in
  // another one.
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name);
  Store(GL_ELEMENT_ARRAY_BUFFER, indices_, std::as_bytes(indices));
  indexCount_ = indices.size();
}

// The first filling is most often the only one, and takes no more room than it needs.
void GlGeometry::Store(GLenum target, Buffer& buffer, std::span<const std::byte> bytes) {
  if (buffer.room == 0) {
    glBufferData(target, bytes.size(), bytes.data(), GL_STATIC_DRAW);
    buffer.room = bytes.size();
    return;
  }
  if (bytes.size() > buffer.room) {
    // With room for 1000 bytes, 1200 make it 1500, and a later 1400 fits without new storage.
    buffer.room = bytes.size() + bytes.size() / 4;
    glBufferData(target, buffer.room, nullptr, GL_STREAM_DRAW);
  }
  if (!bytes.empty()) glBufferSubData(target, 0, bytes.size(), bytes.data());
}

}  // namespace brawnik
