// The micro-benchmarks, registered per screen ratio by bench_main.cpp.
#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <cstdint>

#include "bench_common.h"
#include "game/hand_flow.h"

namespace kestrune::bench {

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
