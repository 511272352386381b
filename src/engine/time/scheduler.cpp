/*
 * Keeps routines and delayed calls as tasks in one list and runs those whose due time the frame's
 * clock has reached. Stopping only marks a task; RunEndOfFrame erases the ended ones after its
 * loop, so callbacks can start and stop tasks while the list is being walked.
 */
#include "engine/time/scheduler.h"

#include "engine/log.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

namespace brinewick {
namespace {

/// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double kTolerance = 1e-5;

double NowFor(Wait::Kind kind) { return kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now(); }

}  // namespace

bool Scheduler::Task::HasEnded() const { return stopped || !owner; }

bool Scheduler::Task::IsDue() const {
  return !HasEnded() && waitsFor != Wait::Kind::EndOfFrame && lastFrame != Time::FrameCount() &&
         NowFor(waitsFor) + kTolerance >= due;
}

Scheduler::Task& Scheduler::NewTask(Component& owner, Kind kind) {
  return *_tasks.emplace_back(std::make_unique<Task>(Task{TaskId{++_lastId}, kind, owner}));
}

TaskId Scheduler::Start(Component& owner, Routine routine) {
  Task& task = NewTask(owner, Kind::Routine);
  task.routine = std::move(routine);
  Resume(task);
  return task.id;
}

TaskId Scheduler::Call(Component& owner, float delay, float interval, std::function<void()> call) {
  Task& task = NewTask(owner, Kind::Call);
  task.call = std::move(call);
  task.interval = interval;
  task.due = Time::Now() + delay;
  // A call without a delay need not wait for the next frame.
  task.lastFrame = -1;
  return task.id;
}

void Scheduler::Stop(TaskId id) {
  for (const auto& task : _tasks) task->stopped |= task->id == id;
}

void Scheduler::StopAll(const Component& owner, Kind kind) {
  for (const auto& task : _tasks) task->stopped |= task->kind == kind && task->owner.Get() == &owner;
}

void Scheduler::Resume(Task& task) {
  Routine::Coroutine coroutine = task.routine._coroutine;
  Guarded([coroutine]() mutable { coroutine.resume(); });
  // A finished routine stays suspended at its end, so its promise can still be read here.
  const Wait wait = coroutine.promise().wait;
  task.stopped |= coroutine.done();
  task.waitsFor = wait.kind;
  task.due = NowFor(wait.kind) + wait.seconds;
  task.lastFrame = Time::FrameCount();
}

void Scheduler::Invoke(Task& task) {
  // Set before the call, so that a Stop made from inside it is not overwritten.
  task.stopped = task.interval <= 0;
  // Counts from the old due time, not from now, so lateness does not add up: due at 1.0 with an
  // interval of 0.5 and run at 1.01, it is next due at 1.5.
  task.due += task.interval;
  Guarded(task.call);
}

void Scheduler::RunDue() {
  // Goes by index up to a fixed count, since a callback may add tasks and reallocate the list; new
  // ones wait for the next pass.
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    Task& task = *_tasks[i];
    if (!task.IsDue()) continue;
    task.kind == Kind::Routine ? Resume(task) : Invoke(task);
  }
}

void Scheduler::RunEndOfFrame() {
  for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
    if (!_tasks[i]->HasEnded() && _tasks[i]->waitsFor == Wait::Kind::EndOfFrame) Resume(*_tasks[i]);
  }
  std::erase_if(_tasks, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace brinewick
