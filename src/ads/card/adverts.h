#pragma once

#include <string>
#include <vector>

namespace brinewick {

/// A trader's notice: the name of its picture, and its words.
struct Advert {
  std::string picture;
  std::string title;
  std::string slogan;
};

/// The words of the ad card, and the adverts that take turns on it.
struct Adverts {
  std::string banner;
  std::string hint;
  std::vector<Advert> adverts;

  /// Throws when the content is missing, broken or without an advert.
  static Adverts Load();
};

}  // namespace brinewick
