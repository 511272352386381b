#pragma once

#include "engine/event.h"

namespace brinewick {

/// Asks the storage under the file system to keep what has been written. On a disk that is done once a file is synced,
/// and this does nothing; in a browser the data directory lives in memory, and this copies it to the browser's storage.
/// False, with `errno` set to `ENOSPC`, while that storage refuses (private browsing, a full quota): it refused the
/// last copy, or offered none at all. A write counts as failed then.
bool PersistWrites();

/// Raised when the storage's answer changes: false when it refuses a copy after having kept the last one, true when it
/// keeps one again. A browser makes its copy after the write that asked for it, so this is when the game first hears
/// of a refusal. Never raised on a disk.
inline Event<bool> OnPersistenceChanged;

}  // namespace brinewick
