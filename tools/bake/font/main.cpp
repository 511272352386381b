/*
 * Bakes one typeface from the command line, turning an exception into a message and exit code 1.
 */
#include <cstdio>
#include <stdexcept>

#include "font_bake.h"

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: bake_font TYPEFACE OUTPUT_FOLDER");
  brinewick::BakeFont(argv[1], argv[2]);
} catch (const std::exception& error) {
  std::fprintf(stderr, "bake_font: %s\n", error.what());
  return 1;
}
