#include "fuzz/fuzz_game.h"

void brinewick::Fuzz(std::string_view input) {
  for (const auto load : {Catalogue::LoadItemSheet, Catalogue::LoadMapSheet}) {
    Catalogue::ClearCatalogue();
    try {
      load(input);
    } catch (const std::runtime_error&) {
      // The loader's way of refusing a malformed row.
    }
  }
}
