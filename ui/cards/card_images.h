// The list of card pictures the table and the card-back chooser draw from.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <array>
#include <memory>

class QPainter;

namespace kestrune {

// The 64 card pictures, kCardWidth × kCardHeight logical pixels each (card_art.h),
// by index: kBackIndices are the card backs, 1..52 the faces with the card number as index. Each
// picture is painted at the device pixel ratio given on construction the first time it is needed
// and kept; copies share the pictures, so a copy is cheap and keeps the indices. Needs a
// QGuiApplication (the index letters use a font).
class CardImages {
public:
    static constexpr int kCount = 64;

    explicit CardImages(qreal devicePixelRatio = 1.0);

    qreal DevicePixelRatio() const;

    // Draws the picture opaque and unscaled, its top-left corner at `topLeft` in
    // the painter's logical coordinates; an index outside 0..63 draws nothing.
    void DrawPicture(QPainter& painter, int index, QPoint topLeft) const;

    // The picture tagged with its device pixel ratio; null outside 0..63.
    QImage Image(int index) const;
    QPixmap Picture(int index) const;

    // Paints every picture not painted yet.
    void BuildAll() const;

private:
    struct Pictures {
        qreal devicePixelRatio;
        std::array<QImage, kCount> images;  // null until first needed
    };

    const QImage& Built(int index) const;

    std::shared_ptr<Pictures> pictures_;
};

}  // namespace kestrune
