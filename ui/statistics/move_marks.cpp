#include "ui/statistics/move_marks.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

namespace kestrune {

namespace {

constexpr QChar kRight(0x2713);  // ✓
constexpr QChar kWrong(0x2717);  // ✗

bool IsMark(QChar c) { return c == kRight || c == kWrong; }

// A mark in a square as wide as it is tall, standing on the baseline and as
// tall as a capital letter; returns its width.
qreal DrawMark(QPainter& painter, const QFontMetrics& metrics, QPointF origin, QChar mark,
               const QColor& color) {
    const qreal size = metrics.capHeight();
    const QRectF box(origin.x(), origin.y() - size, size, size);
    QPen pen(color, std::max<qreal>(1.5, size / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (mark == kRight) {
        path.moveTo(box.left(), box.top() + box.height() * 0.55);
        path.lineTo(box.left() + box.width() * 0.38, box.bottom());
        path.lineTo(box.right(), box.top());
    } else {
        path.moveTo(box.topLeft());
        path.lineTo(box.bottomRight());
        path.moveTo(box.topRight());
        path.lineTo(box.bottomLeft());
    }
    painter.drawPath(path);
    painter.restore();
    return size;
}

}  // namespace

void MoveMarkDelegate::DrawText(QPainter& painter, const QFontMetrics& metrics, QPointF origin,
                                const QString& text) {
    const QColor color = painter.pen().color();
    QString run;
    const auto drawRun = [&] {
        painter.drawText(origin, run);
        origin.rx() += metrics.horizontalAdvance(run);
        run.clear();
    };
    for (const QChar c : text) {
        if (!IsMark(c)) {
            run += c;
            continue;
        }
        drawRun();
        origin.rx() += DrawMark(painter, metrics, origin, c, color);
    }
    drawRun();
}

void MoveMarkDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    if (!std::any_of(text.begin(), text.end(), IsMark)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The cell's background, selection and focus as the style draws them,
    // then the text over it.
    item.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view)
                           .adjusted(style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1,
                                     0, 0, 0);
    const QFontMetrics metrics(item.font);
    const bool selected = item.state & QStyle::State_Selected;
    // The colors of the window's state, as the style's own cells take them: a
    // selected row of a window without the keyboard is drawn in the inactive
    // colors, which under Windows put dark text on a light row.
    const QPalette::ColorGroup group = !(item.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    painter->save();
    painter->setClipRect(area);
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const qreal baseline = area.top() + (area.height() - metrics.height()) / 2.0 + metrics.ascent();
    DrawText(*painter, metrics, QPointF(area.left(), baseline), text);
    painter->restore();
}

}  // namespace kestrune
