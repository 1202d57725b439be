#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/math.h"

namespace brawnik {

// The linked pair assets/shaders/NAME.vert and NAME.frag. The files carry no #version or default precision.
class GlProgram {
 public:
  // `prelude` goes before both sources. Throws std::runtime_error with the compiler's message.
  explicit GlProgram(std::string_view name, std::string_view prelude = {});
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  void Use() const { glUseProgram(program_); }

  // For the program in use. A uniform that it lacks is ignored.
  void Set(std::string_view uniform, int value) const { glUniform1i(Find(uniform), value); }
  void Set(std::string_view uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(std::string_view uniform, Vec2 value) const { glUniform2f(Find(uniform), value.x, value.y); }
  void Set(std::string_view uniform, glm::ivec2 value) const { glUniform2i(Find(uniform), value.x, value.y); }
  void Set(std::string_view uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(std::string_view uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(std::string_view uniform, const Color& c) const { glUniform4f(Find(uniform), c.r, c.g, c.b, c.a); }
  void Set(std::string_view uniform, const Mat4& m) const { glUniformMatrix4fv(Find(uniform), 1, false, &m[0].x); }
  void Set(std::string_view uniform, std::span<const Vec4> values) const {
    glUniform4fv(Find(uniform), values.size(), &values.data()->x);
  }

 private:
  void ListUniforms();
  GLint Find(std::string_view uniform) const;

  GLuint program_ = 0;
  std::map<std::string, GLint, std::less<>> uniforms_;
};

}  // namespace brawnik
