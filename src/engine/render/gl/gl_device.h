#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"

namespace brinewick {

struct SmallCopy;

/// Sends draw lists to the current GL context.
class GlDevice {
 public:
  /// The atlas has `pageCount` pages, of which `pages` reads those that are there.
  GlDevice(PageLoader& pages, int pageCount);
  /// Uploads the next band of a page that came later. False once it is all there.
  bool UploadLatePage(PageLoader& pages) { return UploadNextBand(_pages, pages); }
  /// Binds the pages' texture array, for pictures that come from elsewhere.
  void BindPages() const;

  /// Draws the screen's pass at its origin, and blackens the rest of a window of `window` pixels.
  void Draw(const DrawList& list, IVec2 window);
  /// What lies in that part of the window.
  Image Read(IVec2 origin, IVec2 pixels) const;

 private:
  /// Fills their places from the pages.
  void MakeSmallCopies(const std::vector<SmallCopy>& copies);
  void Upload(const std::vector<Vertex>& vertices);
  void DrawBatches(const DrawList& list, const Pass& pass);
  const GlTarget& TargetOf(const Pass& pass);

  GlProgram _program;
  GlProgram _plainProgram;
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
  size_t _indexedQuads = 0;
  GlTexture _pages;
  GlFramebuffer _pageReader;
  std::map<const RenderTexture*, GlTarget> _targets;
};

}  // namespace brinewick
