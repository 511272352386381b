/*
 * Loads the static catalogue before each graphics test and clears it afterwards, so no test
 * inherits another's items, and names sprites for comparison, with "none" for null.
 */
#pragma once

#include "core/catalogue.h"
#include "graphics/gorb_sprite_handler.h"
#include "graphics/graphics_reference.h"
#include "support/engine_test.h"

namespace brinewick {

/// An empty scene with the catalogue loaded.
class GraphicsTest : public EngineTest {
 protected:
  GraphicsTest() { Catalogue::LoadItemSheet(host->ReadContent("data/ItemDataSheet.csv").value()); }
  ~GraphicsTest() override { Catalogue::ClearCatalogue(); }

  static std::string Named(const Sprite* sprite) { return sprite ? sprite->name : "none"; }
};

}  // namespace brinewick
