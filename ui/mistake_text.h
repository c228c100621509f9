// The line that points out the costliest wrong move of a settled hand.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/hand_mistake.h"

namespace kestrune {

class MistakeText {
    Q_DECLARE_TR_FUNCTIONS(MistakeText)

public:
    // "Stopping on 15 won 36.7%; another card would have won 41.2%. Cost 0.90$."
    static QString Line(const HandMistake& mistake);
};

}  // namespace kestrune
