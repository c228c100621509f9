#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "ui/cards/card_art.h"
#include "ui/cards/court_figures.h"
#include "ui/cards/pip_layout.h"
#include "ui/cards/suit_pips.h"

namespace kestrune {

namespace {

constexpr double kCornerRadius = 4;

// The pip field: centres of the left and right pip columns and of the top and
// bottom rows, and the size of one pip.
constexpr QRectF kPipField(20.5, 16, 30, 64);
constexpr QSizeF kPipSize(11, 12);
constexpr QSizeF kAcePipSize(30, 33);
// The court figure's frame, between the two indices.
constexpr QRectF kCourtFrame(14.5, 9.5, 42, 77);

// The index in the top-left corner: rank letters centred on kIndexX with their
// baseline on kIndexBaseline, and a small pip below.
constexpr double kIndexX = 7.5;
constexpr double kIndexBaseline = 11;
constexpr QRectF kIndexPip(3.5, 13.5, 8, 9);

QString RankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 0:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

// A white card with rounded corners and a 1-pixel border in the suit colour.
// The pixels outside the rounded corners get a neutral grey, so the picture
// stays an opaque rectangle that looks right on any table colour.
void PaintBlank(QPainter& painter, Suit suit) {
    painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), QColor(0x55, 0x5a, 0x5f));
    painter.setPen(QPen(SuitColor(suit), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), kCornerRadius,
                            kCornerRadius);
}

void PaintIndex(QPainter& painter, Suit suit, int rank) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(11);
    const QString text = RankText(rank);
    if (text.size() > 1) font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(text);

    for (int corner = 0; corner < 2; ++corner) {
        painter.save();
        if (corner == 1) {
            painter.translate(kCardWidth, kCardHeight);
            painter.rotate(180);
        }
        painter.setFont(font);
        painter.setPen(SuitColor(suit));
        painter.drawText(QPointF(kIndexX - textWidth / 2, kIndexBaseline), text);
        PaintPip(painter, suit, kIndexPip);
        painter.restore();
    }
}

void PaintPips(QPainter& painter, Suit suit, int rank) {
    const QSizeF size = rank == 1 ? kAcePipSize : kPipSize;
    for (const PipPlace& place : PipPlaces(rank)) {
        const QPointF centre(kPipField.left() + place.centre.x() * kPipField.width(),
                             kPipField.top() + place.centre.y() * kPipField.height());
        const QRectF box(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                         size.width(), size.height());
        PaintPip(painter, suit, box, place.turned);
    }
}

}  // namespace

void PaintFace(QPainter& painter, CardNumber card) {
    if (card < 1 || card > kCardsInPack) return;
    const Suit suit = CardSuit(card);
    const int rank = CardRank(card);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintBlank(painter, suit);
    if (rank >= 1 && rank <= 10)
        PaintPips(painter, suit, rank);
    else
        PaintCourtFigure(painter, suit, rank, kCourtFrame);
    PaintIndex(painter, suit, rank);
    painter.restore();
}

}  // namespace kestrune
