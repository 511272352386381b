#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <string>

namespace brinewick {

/// Holds a benchmark's figures against the most that they may be.
class Budgets {
 public:
  static void Check(benchmark::State& state, const std::map<std::string, double>& budgets) {
    for (const auto& [figure, budget] : budgets) {
      if (state.counters.at(figure) <= budget) continue;
      fmt::print(stderr, "{} is over its budget of {}\n", figure, budget);
      _overrun = true;
    }
  }

  /// A program's `main`: runs its benchmarks, and fails when one was over a budget.
  static int RunBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return _overrun ? 1 : 0;
  }

 private:
  static inline bool _overrun = false;
};

}  // namespace brinewick
