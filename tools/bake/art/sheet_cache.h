#pragma once

#include "art/sheet.h"

namespace brinewick {

/// Keeps rendered sheets on disk, each under a hash of its text.
class SheetCache {
 public:
  explicit SheetCache(std::filesystem::path directory);

  /// The sheet's sprites, rendered only if they are not kept. Threads may fetch different sheets at once.
  std::vector<BakedSprite> Fetch(const Sheet& sheet) const;
  void KeepOnly(const std::vector<Sheet>& sheets) const;

 private:
  std::filesystem::path EntryOf(const Sheet& sheet) const;

  std::filesystem::path _directory;
};

}  // namespace brinewick
