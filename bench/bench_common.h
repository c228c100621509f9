// What the benchmark programs share.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <vector>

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

// The offscreen platform warns on every fixed-size window it shows: a message
// handler that drops those warnings.
inline void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_message_output(type, context, message);
}

inline double Milliseconds(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One figure of a benchmark program against its target.
inline void PrintRow(const char* what, double value, const char* unit, const char* target,
                     bool met) {
    std::printf("  %-44s %10.2f %-3s %-18s %s\n", what, value, unit, target, met ? "ok" : "MISSED");
}

// The resident memory of this process, in MB.
inline double ResidentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

}  // namespace kestrune::bench
