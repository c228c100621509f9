#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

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

void WidenAboutMiddleToTexts(QPushButton& button, const QStringList& captions) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QFontMetrics metrics(button.font());
    int needed = 0;
    for (const QString& caption : captions)
        needed = std::max(needed, metrics.horizontalAdvance(QString(caption).remove(u'&')));
    if (needed <= contents.width()) return;
    // An even number of pixels more, half on each side.
    const int added = (needed - contents.width() + 1) / 2 * 2;
    button.setGeometry(button.x() - added / 2, button.y(), button.width() + added, button.height());
}

}  // namespace kestrune
