#include "art/art_bake.h"

#include <fmt/core.h>

#include <map>
#include <set>
#include <sstream>

#include "art/atlas_writer.h"
#include "art/files.h"
#include "art/parallel.h"
#include "art/sheet_cache.h"
#include "art/sprite_table.h"

namespace brinewick {
namespace {

namespace fs = std::filesystem;

template <class Work>
auto Blaming(const fs::path& file, const Work& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

std::vector<Sheet> GatherSheets(const fs::path& source) {
  // Sorted, so that the same sources make the same atlas on every machine.
  const std::set<fs::path> files(fs::recursive_directory_iterator(source), fs::recursive_directory_iterator{});
  std::vector<Sheet> sheets;
  for (const fs::path& file : files) {
    if (file.extension() == ".svg") sheets.push_back({file, ReadSource(file)});
    if (file.extension() != ".sprites") continue;
    for (Sheet& sheet : Blaming(file, [&] { return ComposeSheets(file); })) sheets.push_back(std::move(sheet));
  }
  return sheets;
}

/// The names of the sprites that a phone's first visit draws before the rest of the art has come, one a line: what
/// the load screen and the docks show. None when there is no such file.
std::set<std::string, std::less<>> ReadFirstDrawn(const fs::path& file) {
  std::set<std::string, std::less<>> names;
  if (!fs::exists(file)) return names;
  std::istringstream lines(ReadSource(file));
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() != '#') names.insert(line);
  }
  return names;
}

}  // namespace

void BakeArt(const fs::path& source, const fs::path& output, const fs::path& cacheDirectory) {
  const std::vector<Sheet> sheets = GatherSheets(source);
  const SheetCache cache(cacheDirectory);
  std::vector<std::vector<BakedSprite>> rendered(sheets.size());
  InParallel(sheets.size(),
             [&](size_t i) { rendered[i] = Blaming(sheets[i].file, [&] { return cache.Fetch(sheets[i]); }); });
  cache.KeepOnly(sheets);

  std::vector<BakedSprite> sprites;
  std::map<std::string, fs::path> homes;
  for (size_t i = 0; i < sheets.size(); ++i) {
    for (BakedSprite& sprite : rendered[i]) {
      if (const auto [home, isNew] = homes.emplace(sprite.name, sheets[i].file); !isNew) {
        throw std::runtime_error(fmt::format("{}: {} is already a sprite of {}", sheets[i].file.string(), sprite.name,
                                             home->second.string()));
      }
      sprites.push_back(std::move(sprite));
    }
  }
  WriteAtlas(sprites, output, ReadFirstDrawn(source / "first_drawn.txt"));
}

}  // namespace brinewick
