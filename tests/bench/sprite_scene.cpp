/*
 * Fills a scene with three background layers and 600 balls, each moved by its own component and
 * turned back at the edges.
 */
#include "bench/sprite_scene.h"

#include <random>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace brinewick {
namespace {

/// Bounces its node around the screen.
class Bouncer : public Component {
 public:
  explicit Bouncer(Vec2 velocity) : _velocity(velocity) {}

 private:
  void Update() override {
    const Vec2 place = GetNode().Position().XY() + _velocity * Time::Delta();
    // Sets the direction from the side the node is on rather than flipping it, so a node still
    // outside on the next frame keeps heading inwards.
    if (std::abs(place.x) > 10) _velocity.x = -std::copysign(_velocity.x, place.x);
    if (std::abs(place.y) > 18.5f) _velocity.y = -std::copysign(_velocity.y, place.y);
    GetNode().SetPosition(place);
  }

  Vec2 _velocity;
};

}  // namespace

void BuildSpriteScene(Node& root) {
  for (const char* layer : {"Backdrop", "Haze", "Haze"}) AddSprite(root, layer, {}, {SortingLayer::Background});
  // A fixed seed, so that repeated builds place and move the balls alike.
  std::mt19937 bits(1);
  const auto within = [&](float reach) { return std::uniform_real_distribution(-reach, reach)(bits); };
  for (int i = 0; i < 600; ++i) {
    SpriteRenderer& ball = AddSprite(root, "Ball", {within(10), within(18)}, {.order = i % 20});
    ball.GetNode().Add<Bouncer>(Vec2{within(5), within(5)});
  }
}

}  // namespace brinewick
