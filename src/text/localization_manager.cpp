/*
 * Turns a JSON text asset into a tree of texts and answers look-ups by key path. Loading starts
 * from the fixed key tree of MakeTextKeyTree, fills in the strings that the JSON has and drops the
 * other keys; JSON keys unknown to that tree are ignored. Look-ups are static and go through
 * `current`.
 */
#include "text/localization_manager.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/host.h"
#include "engine/log.h"
#include "text/text_tree.h"

namespace brinewick {
namespace {

const LocalizationManager* current = nullptr;

/// Fills `node` from `json`, and drops the members that the JSON leaves out or gives in the wrong shape.
bool Fill(TextNode& node, const nlohmann::json& json) {
  // A node without members stands for a text and takes only a string.
  if (node.members.empty()) {
    if (json.is_string()) node.text = json.get<std::string>();
    return json.is_string();
  }
  if (!json.is_object()) return false;
  for (auto member = node.members.begin(); member != node.members.end();) {
    const auto value = json.find(member->first);
    // Both branches give the next member to visit, since erase returns the one after the erased.
    member = value != json.end() && Fill(member->second, *value) ? std::next(member) : node.members.erase(member);
  }
  return true;
}

const TextNode* Find(const TextNode& root, KeyPath keyPath) {
  const TextNode* node = &root;
  int depth = 0;
  for (const std::string_view key : keyPath) {
    const auto member = node->members.find(key);
    if (member == node->members.end()) {
      Log::Warning("Unable to find key {} in text data at depth {}", key, depth);
      return nullptr;
    }
    node = &member->second;
    ++depth;
  }
  return node;
}

}  // namespace

LocalizationManager::LocalizationManager() { current = this; }

LocalizationManager::~LocalizationManager() {
  // A newer manager may have taken over, and its look-ups must go on working.
  if (current == this) current = nullptr;
}

void LocalizationManager::LoadLocalizationFile(std::string_view fileName) {
  const auto json = Host::Get().ReadContent(fmt::format("text/{}.json", fileName));
  if (!json) return Log::Error("localization text file with name {} could not be found!", fileName);
  LoadJson(*json);
}

void LocalizationManager::LoadJson(std::string_view json) {
  auto tree = std::make_unique<TextNode>(MakeTextKeyTree());
  try {
    if (!Fill(*tree, nlohmann::json::parse(json))) return Log::Error("The texts are not a JSON object.");
  } catch (const nlohmann::json::exception& error) {
    return Log::Error("The texts cannot be read: {}", error.what());
  }
  // Replaced only after a full parse, so a failed load keeps the earlier texts.
  _localizationData = std::move(tree);
  Log::Info("Successfully parsed json to dictionary");
}

std::string LocalizationManager::GetLocalizedText(KeyPath keyPath) {
  if (!current || !current->_localizationData) {
    Log::Error("text data is null or has no depth!");
    return {};
  }
  const TextNode* node = Find(*current->_localizationData, keyPath);
  // A path that ends on a branch has no text and also shows its keys, as in "UI_Shop".
  return node && node->text ? *node->text : fmt::format("{}", fmt::join(keyPath, "_"));
}

}  // namespace brinewick
