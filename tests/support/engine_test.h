#pragma once

#include "engine/engine.h"
#include "support/host_test.h"

namespace brinewick {

/// An engine with an empty scene, run frame by frame on the manual clock. Points are in screen units.
class EngineTest : public HostTest {
 protected:
  static constexpr float kFrame = 1.0F / 60;

  Node& Scene() const { return engine->SceneRoot(); }

  void RunFrames(int count = 1) const {
    for (int i = 0; i < count; ++i) engine->RunFrame(kFrame);
  }
  void RunSeconds(float seconds) const { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // Each runs the frame that hears it.
  void Press(Vec2 point, int finger = 0) const { Report(&Input::FingerDown, finger, point); }
  void MoveTo(Vec2 point, int finger = 0) const { Report(&Input::FingerMove, finger, point); }
  void Release(Vec2 point, int finger = 0) const { Report(&Input::FingerUp, finger, point); }
  void Tap(Vec2 point) const {
    Press(point);
    Release(point);
  }

  std::unique_ptr<Engine> engine = std::make_unique<Engine>();

 private:
  void Report(void (Input::*report)(int, Vec2), int finger, Vec2 point) const {
    (engine->input.*report)(finger, engine->GetScreen().ToPixels(point));
    RunFrames();
  }
};

}  // namespace brinewick
