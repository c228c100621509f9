#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include "game/chance.h"

namespace kestrune::history {

// A chance as the exact fraction it is, "numerator/denominator" in decimal.
QString ExactText(Chance chance);

// Card numbers as the history stores them: "9,18,2".
QString CardsText(const QList<qint32>& cards);

}  // namespace kestrune::history
