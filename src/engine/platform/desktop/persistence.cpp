#include "engine/storage/persistence.h"

namespace brinewick {

/// A file that is written is kept: there is no further copy to make.
bool PersistWrites() { return true; }

// One copy of the game keeps its data directory to itself: there is no other to play it, nor a storage to ask.
bool PlayedElsewhere() { return false; }
void PlayHere() {}
bool LoadedNewerSave() { return false; }
void AskToKeepStorage() {}

}  // namespace brinewick
