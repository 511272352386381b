/*
 * Loads the input as a language file, then asks for a food's name and an achievement's
 * description.
 */
#include "core/gorb_tools.h"
#include "fuzz/fuzz_game.h"
#include "text/localization_manager.h"

void brinewick::Fuzz(std::string_view input) {
  GameManager::localizationManager->LoadJson(input);
  GorbTools::FoodSkuToLocalizedName(SKU::Trash_0);
  GorbTools::GetAchievementDesc(AchievementType::RaidsCompleted, 5, FoodType::None);
}
