#include "platform/render/gl_geometry.h"

namespace brawnik {

int GlGeometry::AddStream(std::size_t stride, std::initializer_list<GlAttribute> attributes) {
  Bind();
  glBindBuffer(GL_ARRAY_BUFFER, streams_.emplace_back());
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
  glBindBuffer(GL_ARRAY_BUFFER, streams_.at(stream));
  glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), Usage());
}

void GlGeometry::SetIndices(std::span<const std::uint32_t> indices) {
  Bind();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), Usage());
  indexCount_ = indices.size();
}

}  // namespace brawnik
