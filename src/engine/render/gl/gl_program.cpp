/*
 * Compiles two shaders and links them into the program that the object owns. Only the link's
 * result is asked for, since a shader that did not compile makes the link fail too.
 */
#include "engine/render/gl/gl_program.h"

#include <stdexcept>
#include <string>

namespace brinewick {
namespace {

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader, which GL keeps for as long as it is attached.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  Attach(_name, GL_VERTEX_SHADER, vertexSource);
  Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_name);

  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[256] = "";
  glGetProgramInfoLog(_name, sizeof reason, nullptr, reason);
  // A constructor that throws gets no destructor call, so the program goes here, once its log is
  // read.
  glDeleteProgram(_name);
  throw std::runtime_error(std::string("The graphics driver refused our shaders: ") + reason);
}

}  // namespace brinewick
