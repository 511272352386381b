/*
 * Cuts delimited text into records by taking characters off the front of a view. `Next` tries line
 * end, delimiter, opening qualifier and plain character in that order, and the helpers move
 * `_rest` on only past what they match. That position is what carries over between calls, so each
 * one resumes where the last stopped.
 */
#include "core/csv_parser.h"

#include <algorithm>
#include <utility>

namespace brinewick {
namespace {

constexpr std::string_view kSpaces[] = {" ",      "\t",     "\r",     "\v",     "\f",     "\u0085", "\u00A0", "\u1680",
                                        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007",
                                        "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

}  // namespace

CsvParser::CsvParser(std::string_view text, char delimiter, char qualifier)
    : _rest(text), _delimiter(delimiter), _qualifier(qualifier) {
  // Spreadsheet programs like to begin with a byte-order mark.
  Skip("\uFEFF");
}

std::optional<CsvParser::Record> CsvParser::Next() {
  Record record;
  std::string field;
  const auto isBlank = [&] { return record.empty() && field.empty(); };
  while (!_rest.empty()) {
    if (Skip("\n") || Skip("\r\n")) {
      if (!isBlank()) break;
    } else if (Skip({&_delimiter, 1})) {
      record.push_back(std::exchange(field, {}));
    } else if (field.empty() && Skip({&_qualifier, 1})) {
      ReadQuoted(field);
    } else if (!field.empty() || !SkipSpace()) {
      // Space is dropped only while the field is still empty, so ` a b ` gives `a b ` with its
      // last space kept.
      field += _rest.front();
      _rest.remove_prefix(1);
    }
  }
  if (isBlank()) return std::nullopt;
  // The last field has no delimiter after it, so it is added here: `a,` gives two fields, the
  // second one empty.
  record.push_back(std::move(field));
  return record;
}

std::pair<std::optional<CsvParser::Record>, CsvParser> CsvParser::ParseHeadAndTail(std::string_view text,
                                                                                   char delimiter, char qualifier) {
  CsvParser tail(text, delimiter, qualifier);
  std::optional<Record> head = tail.Next();
  return {std::move(head), tail};
}

bool CsvParser::Skip(std::string_view expected) {
  if (!_rest.starts_with(expected)) return false;
  _rest.remove_prefix(expected.size());
  return true;
}

bool CsvParser::SkipSpace() {
  return std::any_of(std::begin(kSpaces), std::end(kSpaces), [this](std::string_view space) { return Skip(space); });
}

void CsvParser::ReadQuoted(std::string& field) {
  while (!_rest.empty()) {
    const char next = _rest.front();
    _rest.remove_prefix(1);
    // A doubled qualifier stands for one and a single one closes the field, so `"a""b"` reads as
    // `a"b`.
    if (next == _qualifier && !Skip({&_qualifier, 1})) return;
    field += next;
  }
}

}  // namespace brinewick
