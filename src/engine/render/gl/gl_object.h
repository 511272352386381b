/*
 * Ties the life of a GL object to that of a C++ one: the name is generated on construction and
 * deleted on destruction, so the context must be current at both.
 */
#pragma once

#include <GLES3/gl3.h>

namespace brinewick {

/// Owns one object of the current GL context.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  // A copy would delete the same name a second time.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Delete(1, &_name); }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace brinewick
