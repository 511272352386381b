/*
 * Owns the GL objects that draw a frame: two programs, one vertex layout, the atlas pages and a
 * target for each render texture in use. A frame first fills new small copies into the pages, then
 * uploads the vertices, then draws the texture passes and last the screen, since later steps
 * sample what earlier ones wrote. Atlas and targets are both bound as array textures, so the same
 * shaders serve both.
 */
#include "engine/render/gl/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "engine/render/page_layout.h"
#include "engine/render/page_loader.h"
#include "engine/render/small_copies.h"

namespace brinewick {
namespace {

// Positions arrive ready in clip space. Flat outputs are not blended across a triangle but taken
// from its last corner, so the corners of a quad must agree on them.
constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 pageGainBias;
layout(location = 3) in vec4 color;
out vec2 vUv;
flat out vec3 vLayerGainBias;
flat out vec4 vColor;
void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  vUv = uv;
  vLayerGainBias = pageGainBias;
  vColor = color;
})";

// A gain of 1 and a bias of 0 leave the texel alone. A gain of 8 and a bias of -3.5 make a sharp
// edge: 0.4 gives 0, 0.5 stays 0.5, and 0.6 gives 1.
constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray layers;
in vec2 vUv;
flat in vec3 vLayerGainBias;
flat in vec4 vColor;
out vec4 fragment;
void main() {
  vec4 texel = texture(layers, vec3(vUv, vLayerGainBias.x));
  fragment = clamp(texel * vLayerGainBias.y + vLayerGainBias.z, 0.0, 1.0) * vColor;
})";

/// For the plain batches: the texel as it is.
constexpr char kPlainFragmentShader[] = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray layers;
in vec2 vUv;
flat in vec3 vLayerGainBias;
out vec4 fragment;
void main() {
  fragment = texture(layers, vec3(vUv, vLayerGainBias.x));
})";

// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr GLuint kQuadCorners[] = {0, 1, 2, 0, 2, 3};
constexpr size_t kIndicesPerQuad = std::size(kQuadCorners);

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalised, so a colour byte of 255 reaches the shader as 1. Floats go through
  // unchanged.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void GlDevice::BindPages() const { glBindTexture(GL_TEXTURE_2D_ARRAY, _pages); }

GlDevice::GlDevice(PageLoader& pages, int pageCount)
    : _program(kVertexShader, kFragmentShader), _plainProgram(kVertexShader, kPlainFragmentShader) {
  UploadPages(_pages, pages, pageCount);
  _program.Use();
  // The layout records the index buffer and the attributes, so it must be bound before them.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  // One attribute reads page, gain and bias together, so these three floats must stay side by side
  // and in this order in Vertex.
  DescribeAttribute(2, 3, GL_FLOAT, offsetof(Vertex, page));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  // Colours are already multiplied by their alpha, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::Draw(const DrawList& list, IVec2 window) {
  // The map is keyed by address. A dead texture's entry must go before a new texture at the same
  // address could find it.
  std::erase_if(_targets, [](const auto& entry) { return entry.second.owner.expired(); });
  if (list.smallCopies) MakeSmallCopies(list.smallCopies->TakeNew());
  Upload(list.vertices);

  // The list must hold at least the screen's pass, which is skipped here and drawn last.
  for (const Pass& pass : std::span(list.passes).subspan(1)) {
    glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(pass).framebuffer);
    glViewport(0, 0, pass.pixels.x, pass.pixels.y);
    Clear(pass.background);
    DrawBatches(list, pass);
  }

  const Pass& screen = list.passes.front();
  const IVec2 origin = screen.origin;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(origin.x, origin.y, screen.pixels.x, screen.pixels.y);
  // Needed when bars flank the picture: a screen 800 wide at x = 100 in a window 1000 wide leaves
  // 100 black on either side. The scissor then confines the next clear, which a viewport does not
  // do.
  if (origin != IVec2{} || screen.pixels != window) {
    Clear(kBlack);
    glScissor(origin.x, origin.y, screen.pixels.x, screen.pixels.y);
    glEnable(GL_SCISSOR_TEST);
  }
  Clear(screen.background);
  // Left on, it would also cut the clears of the next frame.
  glDisable(GL_SCISSOR_TEST);
  DrawBatches(list, screen);
}

Image GlDevice::Read(IVec2 origin, IVec2 pixels) const {
  Image image(pixels.x, pixels.y);
  glReadPixels(origin.x, origin.y, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL gives the lowest row first, so the rows are swapped end for end. Of 5 rows, 0 trades with 4
  // and 1 with 3, while 2 stays.
  for (int y = 0; y < pixels.y / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + pixels.x, &image.At(0, pixels.y - 1 - y));
  }
  return image;
}

void GlDevice::MakeSmallCopies(const std::vector<SmallCopy>& copies) {
  if (copies.empty()) return;
  // The cells are read back from the texture rather than kept in memory: a few are new in a frame, and most never.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _pageReader);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
  Image whole;
  Image small;
  for (const auto& [page, cell, place] : copies) {
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _pages, 0, page);
    whole.Resize(cell.size.x, cell.size.y);
    glReadPixels(cell.corner.x, cell.corner.y, cell.size.x, cell.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole.pixels.data());
    whole.ShrinkInto(small);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, place.corner.x, place.corner.y, place.page, small.width, small.height, 1,
                    GL_RGBA, GL_UNSIGNED_BYTE, small.pixels.data());
  }
  // Read takes its pixels from the bound framebuffer, which must be the window again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

void GlDevice::Upload(const std::vector<Vertex>& vertices) {
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  // The indices follow the same pattern in any frame, so they are rebuilt only when there are more
  // quads than before.
  if (vertices.size() / 4 <= _indexedQuads) return;

  // Sized by the capacity, so the indices need not grow again until the vertex list itself does.
  _indexedQuads = vertices.capacity() / 4;
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
    // Quad 2 gets 8, 9, 10 and 8, 10, 11.
    for (const GLuint corner : kQuadCorners) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void GlDevice::DrawBatches(const DrawList& list, const Pass& pass) {
  for (const Batch& batch : std::span(list.batches).subspan(pass.firstBatch, pass.batchCount)) {
    const auto target = _targets.find(batch.texture);
    // A texture that no pass has drawn into yet has no target, so its quads are left out.
    if (batch.texture && target == _targets.end()) continue;
    glBindTexture(GL_TEXTURE_2D_ARRAY, batch.texture ? target->second.texture : _pages);
    (batch.plain ? _plainProgram : _program).Use();
    batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // The offset is in bytes: six indices of four bytes each put quad 10 at 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstQuad * kIndicesPerQuad * sizeof(GLuint)));
  }
}

const GlTarget& GlDevice::TargetOf(const Pass& pass) {
  const auto found = _targets.find(pass.target);
  // try_emplace keeps an entry it finds, so a target of another size must be erased first to be
  // made anew.
  if (found != _targets.end() && found->second.pixels != pass.pixels) _targets.erase(found);
  return _targets.try_emplace(pass.target, *pass.target, pass.pixels).first->second;
}

}  // namespace brinewick
