/*
 * Owns the node tree and drives everything in it frame by frame. RunFrame moves the clocks first,
 * so that all later steps of the frame see the same time, and destroys doomed nodes last. A scene
 * load is only noted when asked for and carried out at the start of a later frame, when no
 * component is in the middle of an update.
 */
#include "engine/engine.h"

#include "engine/host.h"
#include "engine/log.h"

namespace brinewick {
namespace {

/// After a longer stall the game carries on rather than leaping ahead.
constexpr float kLongestFrame = 1.0F / 3;

}  // namespace

Engine::Engine(Screen screen)
    : _screen(screen),
      _root(new Node("Root", nullptr)),
      _persistentRoot(&_root->AddChild("Persistent")),
      _sceneRoot(&_root->AddChild("Empty")) {
  Time::_state = Time::kAtStart;
  _current = this;
}

Engine::~Engine() {
  lifecycle.Quit();
  // The scene goes first, while what it may use below the persistent root still exists.
  DestroyNow(*_sceneRoot);
  DestroyNow(*_persistentRoot);
  _current = nullptr;
}

void Engine::RunFrame(float realSeconds) {
  if (Host::Get().clock.IsManual()) Host::Get().PassTime(realSeconds);
  AdvanceTime(realSeconds);
  Host::Get().sound.Advance(realSeconds);
  // The request is taken out before it runs, so `onLoaded` may ask for another scene, which then
  // loads next frame.
  if (_pendingLoad) CarryOut(*std::exchange(_pendingLoad, std::nullopt));
  lifecycle.StartNewComponents();
  input.Process();
  // Time short of a full step is carried over. If a step were 0.02 s, a frame of 0.05 s would run
  // two and leave 0.01 s owed.
  for (_fixedTimeOwed += Time::Delta(); _fixedTimeOwed >= Time::kFixedDelta; _fixedTimeOwed -= Time::kFixedDelta) {
    lifecycle.FixedUpdate();
  }
  lifecycle.Update();
  scheduler.RunDue();
  tweener.Advance();
  lifecycle.LateUpdate();
  scheduler.RunEndOfFrame();
  lifecycle.DestroyDoomed();
}

void Engine::AdvanceTime(float realSeconds) {
  Time::State& time = Time::_state;
  time.realDelta = realSeconds;
  // A stall of 2 s at scale 1 moves `now` on by a third of a second, but `realNow` by the full 2
  // s.
  time.delta = std::min(realSeconds, kLongestFrame) * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
  ++time.frame;
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) == paused) return;
  if (paused) input.CancelFingers();
  Host::Get().sound.SetSuspended(paused);
  lifecycle.Pause(paused);
  if (paused) Host::Get().settings.Save();
}

bool Engine::LoadScene(const std::string& path, std::function<void()> onLoaded) {
  if (!_scenes.contains(path)) return false;
  // A second request before the next frame replaces the first, whose `onLoaded` is then never
  // called.
  _pendingLoad = Load{path, std::move(onLoaded)};
  return true;
}

void Engine::CarryOut(const Load& load) {
  DestroyNow(*_sceneRoot);
  Guarded([&] {
    _root->Instantiate(load.path, [&](Node& root) {
      // Set before the template runs, as the old root is already destroyed and the template may
      // ask for SceneRoot.
      _sceneRoot = &root;
      _scenes.at(load.path)(root);
    });
  });
  if (load.onLoaded) Guarded(load.onLoaded);
}

void Engine::DestroyNow(Node& node) {
  node.Destroy();
  lifecycle.DestroyDoomed();
}

void Engine::SetScreen(Screen screen) {
  if (screen == _screen) return;
  _screen = screen;
  Guarded([this] { OnScreenResized.Invoke(); });
}

}  // namespace brinewick
