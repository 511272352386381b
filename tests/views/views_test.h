#pragma once

#include <gmock/gmock.h>

#include "core/game_manager.h"
#include "support/engine_test.h"
#include "views/gorb_popup_handler.h"
#include "views/item_panel_base.h"

namespace brinewick {

/// An item panel that writes down what the views tell it.
class RecordingPanel : public ItemPanelBase {
 public:
  void OnBottomSlotSelected(int index, bool select) override { Hear(select ? "select" : "deselect", index); }
  void OnLockedBoatSlotSelected() override { heard.emplace_back("buy seat"); }
  void OnCrewSlotSelected(int seat) override { Hear("unseat", seat); }
  void OnFeedCrewSelected(int seat, GorbPtr) override { Hear("feed", seat); }
  bool IsStackChosen(const Food&) const override { return stackChosen; }
  CosmeticBasket CosmeticsToBuy() const override { return basket; }

  std::vector<std::string> heard;
  bool stackChosen = false;
  CosmeticBasket basket;

 private:
  void Hear(const std::string& what, int number) { heard.push_back(what + ' ' + std::to_string(number)); }
};

/// A new game in a scene with nothing but a recording panel.
class ViewsTest : public EngineTest {
 protected:
  ~ViewsTest() override {
    engine.reset();
    GameManager::DestroyInstance();
  }

  /// A Gorb of a sighted variant.
  GorbPtr NewGorb(SKU kind, std::string name = "Astrid", int energy = 0) {
    auto gorb = std::make_shared<Gorb>(Guid{}, kind, std::move(name), GorbVariant::A, GorbState::OnStorage);
    gorb->curEnergyPoints = energy;
    data.AddGorbSighted(*gorb, false);
    return gorb;
  }

  /// A stack of a sighted food.
  FoodPtr NewFood(SKU kind, int units) {
    data.AddToFoodSighted(kind);
    return std::make_shared<Food>(Guid{}, kind, units);
  }

  /// Lets what moves come to rest, and taps the middle of the widget.
  void TapOn(const Component& widget) {
    RunSeconds(0.3f);
    Tap(widget.GetNode().WorldPosition().XY());
  }

  GameManager& game = GameManager::Load();
  GameData& data = game.gameData;
  RecordingPanel& panel = Scene().AddChild("Panel").Add<RecordingPanel>();
};

}  // namespace brinewick
