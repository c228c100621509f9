#include "ui/cards/card_images.h"

#include <QPainter>
#include <cmath>

#include "ui/cards/card_art.h"

namespace kestrune {

namespace {

bool IsFace(int index) { return index >= 1 && index <= kCardsInPack; }

// Paints one picture at `ratio` device pixels per logical pixel. It starts
// transparent, and the painters cover every pixel.
QImage Render(int index, qreal ratio) {
    QImage image(std::lround(kCardWidth * ratio), std::lround(kCardHeight * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    if (IsFace(index))
        PaintFace(painter, index);
    else
        PaintBack(painter, index);
    painter.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

CardImages::CardImages(qreal devicePixelRatio)
    : pictures_(std::make_shared<Pictures>(Pictures{devicePixelRatio, {}})) {}

qreal CardImages::DevicePixelRatio() const { return pictures_->devicePixelRatio; }

const QImage& CardImages::Built(int index) const {
    QImage& image = pictures_->images[index];
    if (image.isNull()) image = Render(index, pictures_->devicePixelRatio);
    return image;
}

void CardImages::DrawPicture(QPainter& painter, int index, QPoint topLeft) const {
    if (index < 0 || index >= kCount) return;
    painter.drawImage(QRectF(topLeft, QSizeF(kCardWidth, kCardHeight)), Built(index));
}

QImage CardImages::Image(int index) const {
    if (index < 0 || index >= kCount) return {};
    return Built(index);
}

QPixmap CardImages::Picture(int index) const {
    if (index < 0 || index >= kCount) return {};
    return QPixmap::fromImage(Built(index));
}

void CardImages::BuildAll() const {
    for (int index = 0; index < kCount; ++index) Built(index);
}

}  // namespace kestrune
