#include "engine/storage/persistence.h"

namespace brinewick {

/// A file that is written is kept: there is no further copy to make.
bool PersistWrites() { return true; }

}  // namespace brinewick
