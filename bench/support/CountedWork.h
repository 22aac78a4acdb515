#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// Counts the instructions that the calling thread runs in chosen stretches of a benchmark. Unlike time, such a count
/// does not depend on the machine's load or on the speed that the processor happens to run at, so it can resolve work
/// of a few microseconds a frame to a fraction of a percent. The count is made under callgrind, which is slow, so only
/// the stretches that a figure needs are instrumented:
///
///     const auto tallies = bench::countWork("Name", [](bench::WorkCounter& counter) {
///         Game game;
///         for (...) { counter.count([&] { game.playFrame(); }); }
///         counter.tally("the frames");
///     });
///
/// In the benchmark's own process `countWork` runs the benchmark again, in a child process under callgrind, and returns
/// what that child counted. In the child it calls `work` and then ends the process, so nothing after it runs there.
class WorkCounter {
public:
    /// Runs `work`, counting the instructions that this thread runs in it; other threads are not counted.
    void count(const std::function<void()>& work);
    /// Closes the tally of what was counted since the last one, under that name.
    void tally(const std::string& name);

private:
    bool _isInstrumenting = false;
    int _stretches = 0;
};

struct WorkTally {
    std::string name;
    double instructions = 0;
    /// The calls of `count` in it.
    int stretches = 0;

    double perStretch() const { return instructions / stretches; }
};

/// The tallies in the order they were closed. `benchmark` is the name of the calling benchmark. Throws when valgrind is
/// missing or the child fails.
std::vector<WorkTally> countWork(const std::string& benchmark, const std::function<void(WorkCounter&)>& work);

}  // namespace bench
