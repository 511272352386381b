/*
 * Passes the request to the web page under Emscripten, where 0 means refusal; elsewhere it
 * succeeds.
 */
#include "engine/storage/persistence.h"

#ifdef __EMSCRIPTEN__
extern "C" int brinewick_page_persist();
#endif

namespace brinewick {

#ifdef __EMSCRIPTEN__
bool PersistWrites() { return brinewick_page_persist() != 0; }
#else
bool PersistWrites() { return true; }
#endif

}  // namespace brinewick
