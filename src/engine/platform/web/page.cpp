#include "engine/platform/page.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/storage/persistence.h"
#include "engine/text/text_field.h"

// In page_library.js.
extern "C" {
void brinewick_page_attach();
void brinewick_page_safe_area(float* insets);
void brinewick_page_begin_text(const char* text, int limit);
void brinewick_page_show_text(const char* text);
void brinewick_page_end_text();
int brinewick_page_has_picture(const char* path);
int brinewick_page_upload_picture(const char* path, int layer, int top, int side);
int brinewick_page_frame_drawn();
}

namespace brinewick::page {
namespace {

Engine* attached = nullptr;
/// The page is hidden, or the page has covered the game with one of its own.
bool hidden = false;
bool covered = false;
/// The page has lifted its loading screen.
bool shown = false;
/// The field that the text box last followed; only compared, never followed itself.
const TextField* followed = nullptr;

/// Hiding the page is the game's pause: the same path as a minimised window on the desktop. So is covering it.
void ShowPaused() {
  if (attached) Guarded([] { attached->SetPaused(hidden || covered); });
  if (hidden || covered) PersistWrites();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* change, void*) {
  hidden = change->hidden;
  ShowPaused();
  return EM_FALSE;
}

std::ptrdiff_t CharacterCount(std::string_view utf8) {
  std::ptrdiff_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

}  // namespace

void Attach(Engine& engine) {
  attached = &engine;
  brinewick_page_attach();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
}

Insets SafeArea() {
  float insets[4] = {};
  brinewick_page_safe_area(insets);
  return {insets[0], insets[1], insets[2], insets[3]};
}

void FollowTextField() {
  const TextField* field = TextField::Focused();
  if (field == followed) return;
  if (field) {
    brinewick_page_begin_text(field->GetText().c_str(), static_cast<int>(field->characterLimit));
  } else {
    brinewick_page_end_text();
  }
  followed = field;
}

void ShowFrameDrawn(bool takingArt) {
  if (!takingArt) shown = brinewick_page_frame_drawn() != 0;
}

bool IsLoading() { return !shown; }

bool HasDecodedPicture(const std::filesystem::path& file) { return brinewick_page_has_picture(file.c_str()) != 0; }

bool UploadDecodedPicture(const std::filesystem::path& file, int layer, int top, int side) {
  return brinewick_page_upload_picture(file.c_str(), layer, top, side) != 0;
}

}  // namespace brinewick::page

using brinewick::Key;
using brinewick::TextField;

/// The text box holds what the player typed. It reaches the field as the same keys and typing as on the desktop, so
/// that the field's limit and filter hold; then the box shows what the field kept.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_text_changed(const char* value) {
  TextField* field = TextField::Focused();
  if (!field || !brinewick::page::attached) return;
  auto& input = brinewick::page::attached->input;
  const std::ptrdiff_t typed = brinewick::page::CharacterCount(field->GetText());
  brinewick::Guarded([&input, typed, value] {
    input.OnKeyPressed.Invoke(Key::End);
    for (std::ptrdiff_t i = 0; i < typed; ++i) input.OnKeyPressed.Invoke(Key::Backspace);
    input.OnTextTyped.Invoke(value);
  });
  if (TextField::Focused() == field) brinewick_page_show_text(field->GetText().c_str());
}

/// The page's own cover over the game came or went.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_covered(int covered) {
  brinewick::page::covered = covered != 0;
  brinewick::page::ShowPaused();
}

/// For the benchmarks: the bytes of the heap in use now. A page's memory only grows, so its size is the peak.
extern "C" EMSCRIPTEN_KEEPALIVE std::size_t brinewick_page_heap_in_use() { return mallinfo().uordblks; }

/// Enter, Escape or leaving the box.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_text_ended(int escaped) {
  if (!TextField::Focused() || !brinewick::page::attached) return;
  brinewick::Guarded([&] { brinewick::page::attached->input.OnKeyPressed.Invoke(escaped ? Key::Escape : Key::Enter); });
}
