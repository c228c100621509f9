#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include "ui/cards/card_art.h"
#include "ui/cards/card_backs_motifs.h"

namespace kestrune {

namespace {

using Motif = void (*)(QPainter&);

// The motif for a back index, or nullptr when the index is not a back.
Motif MotifFor(int backIndex) {
    static constexpr Motif kMotifs53To63[] = {
        backs::PaintStreaks, backs::PaintDune,    backs::PaintClouds,    backs::PaintFrog,
        backs::PaintBeach,   backs::PaintStripes, backs::PaintAstronaut, backs::PaintGlow,
        backs::PaintMosaic,  backs::PaintSwirl,   backs::PaintFish,
    };
    if (backIndex == 0) return backs::PaintDots;
    if (backIndex >= 53 && backIndex <= 63) return kMotifs53To63[backIndex - 53];
    return nullptr;
}

}  // namespace

// A back is a white card with a thin grey edge and the motif inset in a
// rounded panel, so a stack of backs on the table reads as cards.
void PaintBack(QPainter& painter, int backIndex) {
    const Motif motif = MotifFor(backIndex);
    if (motif == nullptr) return;

    constexpr double kInset = (kCardWidth - backs::kArtWidth) / 2;
    constexpr double kPanelRadius = 3;
    const QRectF panel(kInset, kInset, backs::kArtWidth, backs::kArtHeight);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Fill every pixel, corners included: the pictures are opaque rectangles.
    painter.fillRect(QRectF(0, 0, kCardWidth, kCardHeight), QColor(0x55, 0x5a, 0x5f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xfb, 0xfb, 0xf7));
    painter.drawRoundedRect(QRectF(1, 1, kCardWidth - 2, kCardHeight - 2), 3, 3);

    painter.save();
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, kPanelRadius, kPanelRadius);
    painter.setClipPath(panelPath);
    painter.translate(panel.topLeft());
    motif(painter);
    painter.restore();

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 70), 0.8));
    painter.drawRoundedRect(panel, kPanelRadius, kPanelRadius);
    painter.restore();
}

}  // namespace kestrune
