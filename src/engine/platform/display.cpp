#include "engine/platform/display.h"

#include "engine/render/artwork.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/page_loader.h"

namespace brinewick {

Display::Display(const WindowOptions& options) : Display(options, PageLoader(Artwork::Get().PageFiles())) {}

Display::Display(const WindowOptions& options, PageLoader&& pages)
    : _window(options), _device(std::make_unique<GlDevice>(pages)), _builder(Artwork::Get().GetAtlas().FreeSpace()) {}

Display::~Display() = default;

Screen Display::GetScreen() const { return _window.GetScreen(); }

void Display::Draw(const DrawList& list) { _device->Draw(list, _window.Pixels()); }

void Display::Finish() { glFinish(); }

Image Display::Capture(Engine& engine) {
  const DrawList& list = Prepare(engine);
  Draw(list);
  return _device->Read({0, 0}, _window.Pixels());
}

}  // namespace brinewick
