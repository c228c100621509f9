// What the benchmark programs share.
#pragma once

#include <QString>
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

// The offscreen platform warns on every fixed-size window it shows: a message
// handler that drops those warnings.
inline void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
    qt_message_output(type, context, message);
}

}  // namespace kestrune::bench
