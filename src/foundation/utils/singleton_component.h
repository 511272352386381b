#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace brinewick {

/// A component of which there is one, found in the scene or else made to outlive it. `T` names itself in `kName`.
/// Main thread only.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  /// None once the game is ending or the instance has been destroyed.
  static T* Instance() {
    if (_endedUnder) return nullptr;
    if (!_sInstance) _sInstance = Find();
    if (!_sInstance) Make();
    return _sInstance.Get();
  }

  static bool IsAlive() { return _sInstance && !_endedUnder; }

 protected:
  void OnApplicationQuit() override { _endedUnder = Engine::Get().Root(); }
  void OnDestroy() override {
    if (_sInstance.Get() == this) _endedUnder = Engine::Get().Root();
  }

 private:
  static T* Find() {
    const auto found = Engine::Get().Root().GetAllInChildren<T>();
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    Log::Error("You have more than one {} in the scene. You only need one - it's a singleton!", T::kName);
    for (T* duplicate : found) duplicate->GetNode().Destroy();
    return nullptr;
  }

  static void Make() {
    Engine::Get().PersistentRoot().Instantiate(std::string(T::kName) + " (Singleton)",
                                               [](Node& node) { _sInstance = node.Add<T>(); });
  }

  static inline Handle<T> _sInstance;
  /// The root of the engine in which the instance ended. It goes with that engine, so the next one starts afresh.
  static inline Handle<Node> _endedUnder;
};

/// A component with nothing of its own, on which routines run that must outlive their scene.
class Yield final : public SingletonComponent<Yield> {
 public:
  static constexpr const char* kName = "Yield";
};

}  // namespace brinewick
