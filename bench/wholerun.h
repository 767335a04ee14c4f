#pragma once

// Timing a program's work that runs once an iteration beside the raw work
// of another program doing the same (a copy packed by gcab, a dump
// restored by the server's tools), each by the wall clock.

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace velto::bench {

struct WholeRun
{
    std::function<void()> program;
    std::function<void()> beforeRaw; // untimed
    std::function<bool()> raw; // false: the raw work failed
    std::function<void()> afterRaw; // untimed: what either left behind taken away
    const char *rawFailed; // the error the benchmark stops with
};

// Times the program's work each iteration, then, with the timing paused,
// the raw work, and states both and their ratio; a failed raw run stops the
// benchmark with its error.
inline void compareWholeRuns(benchmark::State &state, const WholeRun &run)
{
    double programMs = 0;
    double rawMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        run.program();
        programMs += timer.elapsed();

        state.PauseTiming();
        if (run.beforeRaw)
            run.beforeRaw();
        QElapsedTimer raw;
        raw.start();
        const bool ok = run.raw();
        rawMs += raw.elapsed();
        run.afterRaw();
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError(run.rawFailed);
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = programMs / n;
    state.counters["raw_ms"] = rawMs / n;
    state.counters["ratio"] = rawMs > 0 ? programMs / rawMs : 0;
}

} // namespace velto::bench
