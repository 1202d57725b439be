/*
 * Builds a shader program from a pair of assets and looks up its uniforms once, so that later
 * lookups by name need no GL call. The constructor either ends with a linked program or throws.
 */
#include "platform/render/gl_program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "platform/storage/assets.h"

namespace brawnik {
namespace {

// A shader that fails to compile also fails the link, so only its message is needed.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached, until DetachShaders lets it go.
  glDeleteShader(shader);
  return message.data();
}

// A linked program does not need them, and this frees them.
void DetachShaders(GLuint program) {
  std::array<GLuint, 2> shaders{};
  glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
  for (const GLuint shader : shaders) glDetachShader(program, shader);
}

}  // namespace

GlProgram::GlProgram(std::string_view name, std::string_view prelude) {
  const auto source = [&](std::string_view ending) {
    // The version must be on the first line, so the prelude follows it. Restarting the count makes
    // messages refer to places in the asset itself.
    return fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude,
                       ReadAsset(fmt::format("shaders/{}.{}", name, ending)));
  };
  const std::string vertex = source("vert"), fragment = source("frag");
  program_ = glCreateProgram();
  const std::string messages =
      Attach(program_, GL_VERTEX_SHADER, vertex) + Attach(program_, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> message{};
    glGetProgramInfoLog(program_, message.size(), nullptr, message.data());
    // The destructor does not run when the constructor throws, so the program is deleted here.
    glDeleteProgram(program_);
    const std::string all = messages + message.data();
    // Shows the first line only. Compile messages stand before the link's, so the cause comes
    // first.
    throw std::runtime_error(fmt::format("shaders/{}: {}", name, all.substr(0, all.find('\n'))));
  }
  DetachShaders(program_);
  ListUniforms();
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

void GlProgram::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, i, text.size(), nullptr, &size, &type, text.data());
    const std::string uniform = text.data();
    // GL lists an array as "name[0]"; it is stored as "name", while the location is that of its
    // first element.
    uniforms_[uniform.substr(0, uniform.find('['))] = glGetUniformLocation(program_, uniform.c_str());
  }
}

GLint GlProgram::Find(std::string_view uniform) const {
  const auto found = uniforms_.find(uniform);
  // GL silently ignores a value set at location -1, so a uniform that the shader does not use does
  // no harm.
  return found == uniforms_.end() ? -1 : found->second;
}

}  // namespace brawnik
