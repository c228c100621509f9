#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

namespace kestrune {

void WidenLeftToText(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    // The drawn pixels decide: a text's advance may end a blank pixel past
    // the label, as "Computer:" does, and that label must not move.
    if (metrics.tightBoundingRect(text).right() < label.width()) return;
    const int width = metrics.horizontalAdvance(text);
    label.setGeometry(label.geometry().right() + 1 - width, label.y(), width, label.height());
}

}  // namespace kestrune
