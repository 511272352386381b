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

// In a browser the data directory is one per site, and any number of tabs may open it: only one of them plays it at a
// time. On a disk one copy of the game keeps its directory to itself, and these never change.

/// Whether another tab plays the village. This one then writes nothing to storage, and shows the player why.
bool PlayedElsewhere();
/// Raised when another tab has taken the village over: this one has saved it and writes nothing more.
inline Event<> OnPlayedElsewhere;
/// Asks the tab that plays to save and stop; this one then loads the village from storage and plays it.
void PlayHere();
/// Whether this start found a newer save in storage than the tab had played, and loaded that instead: another tab had
/// saved it meanwhile. Only the first answer after a start is true.
bool LoadedNewerSave();
/// Raised when the browser's storage had been emptied under the game (the player cleared the site's data) and has been
/// made again, with the whole village stored in it.
inline Event<> OnStorageRemade;
/// Asks the browser to keep the storage even when the device is short of room. Once is enough; later calls do nothing.
void AskToKeepStorage();

}  // namespace brinewick
