// The micro-benchmarks, registered per screen ratio by bench_main.cpp.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <cstdint>

#include "game/hand_flow.h"

namespace kestrune::bench {

// A fixed calendar time, so that every game deals the same cards.
inline std::int64_t FixedSeconds() { return 1'765'000'000; }

// A window that shows nothing and always wants another game.
class NoView final : public TableView {
public:
    void Refresh() override {}
    bool AskPlayAgain() override { return true; }
    void AskBet() override {}
    void RequestTerminate() override {}
};

// Registers `function` run at `ratio` as "<name>/ratio:<ratio>", timed in
// milliseconds and labelled with its target.
void RegisterAtRatio(const char* name, void (*function)(benchmark::State&, qreal), qreal ratio,
                     const char* target);

// One whole hand through the rules, with a window that does nothing.
void RegisterHandBenchmarks();
// All 64 pictures painted at `ratio`.
void RegisterPictureBenchmarks(qreal ratio);
// The main window's table paint and a settled hand; the application must have
// been created with `ratio` as its scale factor.
void RegisterWindowBenchmarks(qreal ratio);

}  // namespace kestrune::bench
