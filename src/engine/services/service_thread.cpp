#include "engine/services/service_thread.h"

namespace brinewick {

ServiceThread::ServiceThread(ServicePace pace) : _pace(pace), _thread([this] { Run(); }) {}

ServiceThread::~ServiceThread() {
  {
    const std::lock_guard lock(_mutex);
    _ending = true;
  }
  _changed.notify_all();
  _thread.join();
}

void ServiceThread::Post(std::function<void()> job) {
  std::unique_lock lock(_mutex);
  _jobs.push_back(std::move(job));
  _changed.notify_all();
  if (_pace == ServicePace::Lockstep) _changed.wait(lock, [this] { return _jobs.empty(); });
}

void ServiceThread::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _ending || !_jobs.empty(); });
    if (_jobs.empty()) return;
    const std::function<void()> job = std::move(_jobs.front());
    lock.unlock();
    job();
    lock.lock();
    _jobs.pop_front();
    _changed.notify_all();
  }
}

}  // namespace brinewick
