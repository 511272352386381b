#pragma once

#include <GLES3/gl3.h>

namespace brinewick {

/// A linked pair of shaders.
class GlProgram {
 public:
  /// Throws with the driver's message.
  GlProgram(const char* vertexSource, const char* fragmentSource);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

 private:
  GLuint _name = glCreateProgram();
};

}  // namespace brinewick
