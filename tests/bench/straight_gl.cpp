/*
 * Draws textured, coloured quads with as little OpenGL work as the job takes. The constructor
 * uploads the page, builds one index buffer for a fixed number of quads and records the vertex
 * layout. Draw then replaces the vertices, clears the target and issues a single indexed call.
 */
#include "bench/straight_gl.h"

#include "engine/render/atlas.h"

namespace brinewick {
namespace {

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec4 positionUv;
layout(location = 1) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
  gl_Position = vec4(positionUv.xy, 0.0, 1.0);
  vUv = positionUv.zw;
  vColor = color;
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;
void main() { fragment = texture(page, vUv) * vColor; })";

constexpr GLuint kMostQuads = 1000;

}  // namespace

// The page texture stays bound for Draw, which binds none itself.
StraightGl::StraightGl(const std::filesystem::path& page) : _program(kVertexShader, kFragmentShader) {
  const Image image = ReadPng(page);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kPageSize, kPageSize);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // The default filter for shrunken images takes the nearest texel within a level, where this one
  // blends neighbours.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < kMostQuads; ++quad) {
    // Two triangles share the diagonal from corner 0 to corner 2, so quad 1 gives 4, 5, 6, 4, 6,
    // 7.
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
  }
  glBindVertexArray(_layout);
  // The vertex array records this binding, so it has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// Takes four vertices a quad in corner order, and at most 4 * kMostQuads of them, since the
// indices reach no further.
void StraightGl::Draw(const std::vector<Vertex>& vertices) {
  _program.Use();
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Eight vertices make two quads and so 12 indices.
  glDrawElements(GL_TRIANGLES, vertices.size() / 4 * 6, GL_UNSIGNED_INT, nullptr);
}

}  // namespace brinewick
