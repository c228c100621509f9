// The marks of the moves in Your hands are drawn as tall and as dark as the
// capital letters beside them, whatever the face has for ✓ and ✗.
#include "ui/statistics/move_marks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "ui/fonts.h"

namespace kestrune {
namespace {

// The rows and columns where `image` holds a dark pixel.
QRect DarkInk(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRect InkOf(const QString& text, const QFont& font) {
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    MoveMarkDelegate::DrawText(painter, metrics, QPointF(4, 30), text);
    painter.end();
    return DarkInk(image);
}

TEST(MoveMarks, AsTallAndDarkAsACapital) {
    QFont font = StandardFont();  // the lists' 11-pixel face
    const QRect capital = InkOf(QStringLiteral("H"), font);
    ASSERT_FALSE(capital.isEmpty());
    for (const QString& mark : {QStringLiteral("✓"), QStringLiteral("✗")}) {
        SCOPED_TRACE(mark.toStdString());
        const QRect ink = InkOf(mark, font);
        ASSERT_FALSE(ink.isEmpty()) << "no dark pixel: the mark is missing or faint";
        EXPECT_GE(ink.height(), capital.height() - 1);
        EXPECT_LE(ink.bottom(), capital.bottom() + 1) << "standing on the baseline";
        EXPECT_GE(ink.width(), capital.height() - 2);
    }
}

// The text around the marks is drawn in its place: the mark comes after it,
// and the text after the mark comes after the mark.
TEST(MoveMarks, TextAroundTheMark) {
    QFont font = StandardFont();
    const QRect before = InkOf(QStringLiteral("Stop"), font);
    const QRect marked = InkOf(QStringLiteral("Stop ✓ 9"), font);
    EXPECT_EQ(marked.left(), before.left());
    EXPECT_GT(marked.right(), before.right() + QFontMetrics(font).capHeight());
}

}  // namespace
}  // namespace kestrune
