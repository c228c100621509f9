// The marks of the moves in Your hands are drawn as tall and as dark as the
// capital letters beside them, whatever the face has for ✓ and ✗.
#include "ui/statistics/move_marks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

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

// A selected row of a window that does not have the keyboard is drawn in the
// inactive colors, as the style draws the cells beside it: under Windows dark
// text on a light row, where the active colors would put white text on it.
TEST(MoveMarks, SelectedRowOfAWindowWithoutTheKeyboard) {
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Stop ✓")));
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 120, 24);
    option.font = StandardFont();
    option.state = QStyle::State_Enabled | QStyle::State_Selected;  // not State_Active
    option.palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(240, 240, 240));
    option.palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    option.palette.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    QImage image(option.rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MoveMarkDelegate().paint(&painter, option, model.index(0, 0));
    painter.end();
    EXPECT_FALSE(DarkInk(image).isEmpty()) << "the text and its mark are not drawn dark";
}

}  // namespace
}  // namespace kestrune
