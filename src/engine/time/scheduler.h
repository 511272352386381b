#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/time/routine.h"

namespace brinewick {

class Component;

/// Runs the routines and the delayed and repeating calls of all components.
class Scheduler {
 public:
  enum class Kind { Routine, Call };

  /// Runs the routine up to its first wait.
  TaskId Start(Component& owner, Routine routine);
  /// An interval of 0 calls once.
  TaskId Call(Component& owner, float delay, float interval, std::function<void()> call);
  void Stop(TaskId id);
  void StopAll(const Component& owner, Kind kind);

  /// Runs what has waited long enough, and has not already run or begun in this frame.
  void RunDue();
  void RunEndOfFrame();

 private:
  struct Task {
    TaskId id;
    Kind kind;
    Handle<Component> owner;
    Routine routine;
    std::function<void()> call;
    float interval = 0;
    Wait::Kind waitsFor = Wait::Kind::GameTime;
    double due = 0;
    long lastFrame = 0;
    bool stopped = false;

    bool HasEnded() const;
    bool IsDue() const;
  };

  Task& NewTask(Component& owner, Kind kind);
  static void Resume(Task& task);
  static void Invoke(Task& task);

  std::vector<std::unique_ptr<Task>> _tasks;
  int _lastId = 0;
};

}  // namespace brinewick
