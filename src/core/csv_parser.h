#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brinewick {

/// Reads comma-separated UTF-8 text one record at a time. No text is malformed: an open quote ends with the input.
class CsvParser {
 public:
  using Record = std::vector<std::string>;

  /// The text must outlive the parser.
  explicit CsvParser(std::string_view text, char delimiter = ',', char qualifier = '"');

  /// The next record, skipping blank lines; none at the end.
  std::optional<Record> Next();

  /// The first record, such as a sheet's headings, and a parser for the others.
  static std::pair<std::optional<Record>, CsvParser> ParseHeadAndTail(std::string_view text, char delimiter = ',',
                                                                      char qualifier = '"');

 private:
  bool Skip(std::string_view expected);
  bool SkipSpace();
  void ReadQuoted(std::string& field);

  std::string_view _rest;
  char _delimiter;
  char _qualifier;
};

}  // namespace brinewick
