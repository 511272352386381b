#include "engine/storage/persistence.h"

#include <cerrno>
#include <utility>

#include <emscripten.h>

#include "engine/log.h"

// In page_library.js.
extern "C" {
int brinewick_page_persist();
int brinewick_page_played_elsewhere();
void brinewick_page_play_here();
int brinewick_page_loaded_newer_save();
void brinewick_page_keep_storage();
}

/// The page's word, when its copy to the browser's storage was refused after one that was kept, or the other way.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_storage_answered(int kept) {
  brinewick::Guarded([kept] { brinewick::OnPersistenceChanged.Invoke(kept != 0); });
}

/// Another tab took the village over, and this one has stopped writing.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_stopped_here() {
  brinewick::Guarded([] { brinewick::OnPlayedElsewhere.Invoke(); });
}

/// The storage was emptied under the game, and now holds the whole village again.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_storage_remade() {
  brinewick::Guarded([] { brinewick::OnStorageRemade.Invoke(); });
}

namespace brinewick {

bool PersistWrites() {
  if (brinewick_page_persist() != 0) return true;
  errno = ENOSPC;
  return false;
}

bool PlayedElsewhere() { return brinewick_page_played_elsewhere() != 0; }
void PlayHere() { brinewick_page_play_here(); }
bool LoadedNewerSave() { return brinewick_page_loaded_newer_save() != 0; }

void AskToKeepStorage() {
  static bool asked = false;
  if (!std::exchange(asked, true)) brinewick_page_keep_storage();
}

}  // namespace brinewick
