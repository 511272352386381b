#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/gl_program.h"

namespace brinewick {

/// The yardstick: ready-made quads of one page, drawn in one blended call with a plain texture and a plain shader.
class StraightGl {
 public:
  explicit StraightGl(const std::filesystem::path& page);

  void Draw(const std::vector<Vertex>& vertices);

 private:
  GlProgram _program;
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  GlTexture _texture;
};

}  // namespace brinewick
