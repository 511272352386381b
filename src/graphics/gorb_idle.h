#pragma once

#include "graphics/gorb_sprite_handler.h"

namespace brinewick {

/// Keeps a Gorb alive: it breathes, blinks, wags and flicks an ear. A view without a Gorb holds still.
class GorbIdle : public Component {
 public:
  /// `body` holds every layer and turns about the feet; `tail` turns about the tail's root.
  GorbIdle(const GorbSpriteHandler& view, Node& body, Node& tail);

 private:
  void Update() override;

  const GorbSpriteHandler& _view;
  Node& _body;
  Node& _tail;
  double _time;
};

}  // namespace brinewick
