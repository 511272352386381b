#include "engine/storage/persistence.h"

#include <cerrno>

#include <emscripten.h>

#include "engine/log.h"

// In page_library.js.
extern "C" int brinewick_page_persist();

/// The page's word, when its copy to the browser's storage was refused after one that was kept, or the other way.
extern "C" EMSCRIPTEN_KEEPALIVE void brinewick_page_storage_answered(int kept) {
  brinewick::Guarded([kept] { brinewick::OnPersistenceChanged.Invoke(kept != 0); });
}

namespace brinewick {

bool PersistWrites() {
  if (brinewick_page_persist() != 0) return true;
  errno = ENOSPC;
  return false;
}

}  // namespace brinewick
