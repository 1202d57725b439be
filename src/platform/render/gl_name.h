/*
 * Ties the life of a GL object to a C++ value that can be moved but not copied, so each name is
 * deleted once. A GL context must be current at construction and destruction.
 */
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace brawnik {

// Owns one GL object, which it makes and deletes with the given pair of functions.
template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { Make(1, &name_); }
  // Leaves 0 behind, which GL's delete functions ignore.
  GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlName& operator=(GlName&& other) noexcept {
    // The old object goes to `other` and is deleted with it.
    std::swap(name_, other.name_);
    return *this;
  }
  ~GlName() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace brawnik
