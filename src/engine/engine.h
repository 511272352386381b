#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/screen.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"

namespace brinewick {

/// Builds a scene's objects under its root.
using SceneTemplate = std::function<void(Node& root)>;

/// The scenes and the steps of a frame. It draws nothing itself and needs no window. There is one at a time, and the
/// `Host` outlives it.
class Engine {
 public:
  explicit Engine(Screen screen = {});
  /// Quits: tells the components, then disables and destroys them.
  ~Engine();

  static Engine& Get() { return *_current; }

  /// Runs one frame that took `realSeconds`: a pending scene load, input, starts, fixed steps, updates, routines and
  /// calls, tweens, late updates, the end of the frame, and destruction.
  void RunFrame(float realSeconds);
  /// Going to the background also lets go of the fingers and saves the settings.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  void AddScene(std::string path, SceneTemplate build) { _scenes[std::move(path)] = std::move(build); }
  bool HasScene(const std::string& path) const { return _scenes.contains(path); }
  /// Replaces the scene at the start of the next frame. `onLoaded` runs when its objects have been created and
  /// enabled, and have not yet started. False, and nothing happens, when there is no such scene.
  bool LoadScene(const std::string& path, std::function<void()> onLoaded = {});
  const std::string& ScenePath() const { return SceneRoot().Name(); }

  /// Holds the other two.
  Node& Root() const { return *_root; }
  /// Before the first load, an empty scene.
  Node& SceneRoot() const { return *_sceneRoot; }
  /// What is built here survives scene loads.
  Node& PersistentRoot() const { return *_persistentRoot; }

  const Screen& GetScreen() const { return _screen; }
  void SetScreen(Screen screen);
  /// Where the middle of the screen lies in the world.
  Vec2 ViewCentre() const { return viewpoint ? viewpoint->ToWorld().origin : Vec2{}; }
  Vec2 ScreenToWorld(Vec2 point) const { return _screen.ToUnits(point) + ViewCentre(); }

  /// The node of the main camera.
  Handle<Node> viewpoint;
  Event<> OnScreenResized;
  /// True when a frame needs a page of art that has not come yet, as when a web page downloads it behind play; false
  /// once it is all there. The game covers the screen meanwhile.
  Event<bool> OnArtWaiting;
  Input input;
  Lifecycle lifecycle;
  Scheduler scheduler;
  Tweener tweener;

 private:
  struct Load {
    std::string path;
    std::function<void()> onLoaded;
  };

  void AdvanceTime(float realSeconds);
  void CarryOut(const Load& load);
  void DestroyNow(Node& node);

  static inline Engine* _current = nullptr;

  Screen _screen;
  std::map<std::string, SceneTemplate> _scenes;
  std::optional<Load> _pendingLoad;
  std::unique_ptr<Node> _root;
  Node* _persistentRoot;
  Node* _sceneRoot;
  double _fixedTimeOwed = 0;
  bool _paused = false;
};

}  // namespace brinewick
