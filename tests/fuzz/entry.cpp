/*
 * Hands each input from libFuzzer to Fuzz, once the game exists.
 */
#include "fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brinewick::FuzzedGame();
  brinewick::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
