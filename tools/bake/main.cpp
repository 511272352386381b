/*
 * Declares the command line with CLI11 and hands the folders to BakeArt. A subcommand is required,
 * so a bare call is an error.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "art/art_bake.h"

int main(int argc, char** argv) {
  using namespace brinewick;

  CLI::App app("Turns Brinewick's content into the files that the game loads.");
  app.require_subcommand(1);
  std::string source, output, cache;

  CLI::App* art = app.add_subcommand("art", "Packs the sprites of every sheet and sprite table into an atlas");
  art->add_option("source", source, "The folder of the sheets")->required()->check(CLI::ExistingDirectory);
  art->add_option("output", output, "The folder to write the atlas to")->required();
  art->add_option("cache", cache, "The folder that keeps rendered sheets between runs")->required();
  // Runs during parsing, once the captured strings are filled, so what BakeArt throws reaches the
  // catch below. CLI11_PARSE handles usage errors itself.
  art->callback([&] { BakeArt(source, output, cache); });

  try {
    CLI11_PARSE(app, argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake: %s\n", error.what());
    return 1;
  }
}
