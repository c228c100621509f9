// The marks of the moves in Your hands, ✓ (the best move) and ✗, drawn.
#pragma once

#include <QStyledItemDelegate>

namespace kestrune {

// Draws a cell's text as the view would, but its marks ✓ and ✗ as strokes of
// the text's color and as tall as its capital letters: a face without those
// signs (as under Wine) would otherwise show them tiny and faint from another.
class MoveMarkDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Draws `text` from `origin` (its baseline's left end), its marks as
    // strokes; text and marks are clipped by the painter's own clip.
    static void DrawText(QPainter& painter, const QFontMetrics& metrics, QPointF origin,
                         const QString& text);
};

}  // namespace kestrune
