#include "ui/label_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace kestrune {

namespace {

// The drawn pixels decide: a text's advance may end a blank pixel past the
// label, as "Computer:" does, and that label must not move.
bool HoldsText(const QLabel& label) {
    return QFontMetrics(label.font()).tightBoundingRect(label.text()).right() < label.width();
}

}  // namespace

void WidenLeftToText(QLabel& label) {
    if (HoldsText(label)) return;
    const int width = QFontMetrics(label.font()).horizontalAdvance(label.text());
    label.setGeometry(label.geometry().right() + 1 - width, label.y(), width, label.height());
}

void WidenAboutCentre(QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int inkRight = metrics.tightBoundingRect(label.text()).right();
    // A sliver of the last letter may pass the edge, as "Choose cards back"
    // does by a pixel; a longer text gets the room of its ink and advance.
    if (inkRight <= label.width()) return;
    const int width = qMax(metrics.horizontalAdvance(label.text()), inkRight + 1);
    label.setGeometry(label.x() - (width - label.width()) / 2, label.y(), width, label.height());
}

void WidenButtonToTexts(QPushButton& button, const QStringList& captions) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const int room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    const QFontMetrics metrics(button.font());
    int needed = 0;
    for (const QString& caption : captions)
        needed = std::max(needed, metrics.horizontalAdvance(QString(caption).remove(u'&')));
    // The icon and its gap, as QPushButton's size hint counts them.
    if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
    if (needed <= room) return;
    // Rounded up to an even growth, so that the centre stays where it was.
    const int growth = (needed - room + 1) / 2 * 2;
    button.setGeometry(button.x() - growth / 2, button.y(), button.width() + growth,
                       button.height());
}

void WidenButtonToText(QPushButton& button) { WidenButtonToTexts(button, {button.text()}); }

}  // namespace kestrune
