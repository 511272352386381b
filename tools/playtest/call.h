#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math.h"

namespace brinewick {

/// A command line being carried out: the words after its name, and its answer. A command table's call adds what the
/// commands work on.
struct CommandLine {
  template <class T>
  T Next() {
    T number{};
    if (!(arguments >> number)) throw std::runtime_error("A number is missing.");
    return number;
  }
  Vec2 Point() { return {Next<float>(), Next<float>()}; }
  std::string Rest() {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
  }

  std::istringstream arguments;
  nlohmann::json answer = nlohmann::json::object();
};

/// A command's name and what carries it out.
template <class Call>
using Command = std::pair<std::string_view, void (*)(Call&)>;

/// Reads the command's name from the call and carries out the command of that name. Gives its answer.
template <class Call, std::size_t count>
nlohmann::json RunFrom(const Command<Call> (&commands)[count], Call& call) {
  std::string name;
  call.arguments >> name;
  for (const auto& [known, run] : commands) {
    if (known != name) continue;
    run(call);
    return std::move(call.answer);
  }
  throw std::runtime_error("There is no command " + name + ".");
}

}  // namespace brinewick
