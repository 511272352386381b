#pragma once

namespace brinewick {

/// Asks the storage under the file system to keep what has been written. On a disk that is done once a file is synced,
/// and this does nothing; in a browser the data directory lives in memory, and this copies it to the browser's storage.
/// False when that storage has refused the last copy (private browsing, a full quota): then a write counts as failed.
bool PersistWrites();

}  // namespace brinewick
