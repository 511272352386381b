#include "core/serialization.h"
#include "engine/storage/files.h"
#include "fuzz/fuzz_game.h"

// The input is tried as a file, and sealed as a file's payload, since no fuzzer gets past a checksum.
void brinewick::Fuzz(std::string_view input) {
  for (const std::string& file : {std::string(input), Seal(kSealOf<GameData>, input)}) {
    try {
      DecodeGameData(file);
    } catch (const UnreadableData&) {
      continue;
    }
    WriteWholeFile(FuzzedGame().gameFilePath, file);
    FuzzedGame().LoadGameFile(false);
    PlayOn();
  }
}
