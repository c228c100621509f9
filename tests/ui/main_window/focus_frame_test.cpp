// The table buttons' focus frame: drawn only on a button focused from the keyboard, in
// colours that stand out on the table, and an unfocused button drawn as before.
#include "ui/focus_frame.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace kestrune {
namespace {

// Black or white, by which contrasts more with the background.
TEST(ContrastingColor, BlackOrWhite) {
    const std::pair<QColor, QColor> cases[] = {
        {QColor(0, 128, 0), Qt::white},      // the built-in green table
        {QColor(0, 0, 128), Qt::white},      // navy
        {QColor(0, 0, 0), Qt::white},        //
        {QColor(255, 255, 255), Qt::black},  //
        {QColor(255, 255, 0), Qt::black},    // yellow
        {QColor(192, 192, 192), Qt::black},  // silver
        {QColor(0, 255, 0), Qt::black},      // lime
    };
    for (const auto& [background, expected] : cases)
        EXPECT_EQ(ContrastingColor(background), expected) << background.name().toStdString();
}

// A button on a table of its own colour, drawn by a style in a given state.
class FocusFrameTest : public ::testing::Test {
protected:
    FocusFrameTest() : button(QStringLiteral("Stop"), &table) {
        button.setGeometry(0, 0, 89, 25);
        SetTableColor(QColor(0, 128, 0));
    }

    void SetTableColor(const QColor& color) {
        QPalette palette = table.palette();
        palette.setColor(QPalette::Window, color);
        table.setPalette(palette);
    }

    QImage Draw(const QStyle& style, QStyle::State extra) const {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.state = QStyle::State_Enabled | QStyle::State_Raised | extra;
        QImage image(button.size(), QImage::Format_RGB32);
        image.fill(table.palette().color(QPalette::Window));
        QPainter painter(&image);
        style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
        return image;
    }

    QWidget table;
    QPushButton button;
    TableButtonStyle style;
};

// Unfocused, or focused without the keyboard having moved the focus, a button looks as the
// application's style draws it.
TEST_F(FocusFrameTest, NoFrameUnlessFocusedFromTheKeyboard) {
    for (const QStyle::State state :
         {QStyle::State_None, QStyle::State_HasFocus, QStyle::State_KeyboardFocusChange}) {
        EXPECT_EQ(Draw(style, state), Draw(*QApplication::style(), state)) << state;
    }
}

// Focused from the keyboard: an outer ring two pixels wide that stands out on the table, and
// an inner ring of one pixel in the other colour, all round the button.
TEST_F(FocusFrameTest, TwoToneFrameOnTheTable) {
    const QStyle::State focused = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    const std::tuple<QColor, QColor, QColor> cases[] = {
        {QColor(0, 128, 0), Qt::white, Qt::black},
        {QColor(255, 255, 0), Qt::black, Qt::white},
    };
    for (const auto& [tableColor, outer, inner] : cases) {
        SetTableColor(tableColor);
        const QImage drawn = Draw(style, focused);
        const std::string where = tableColor.name().toStdString();
        const QRect edge = drawn.rect();
        for (int x = 0; x < edge.width(); ++x) {
            for (int y : {0, 1, edge.height() - 2, edge.height() - 1})
                ASSERT_EQ(drawn.pixelColor(x, y), outer) << where << " at " << x << "," << y;
        }
        for (int y = 0; y < edge.height(); ++y) {
            for (int x : {0, 1, edge.width() - 2, edge.width() - 1})
                ASSERT_EQ(drawn.pixelColor(x, y), outer) << where << " at " << x << "," << y;
        }
        for (int x = 2; x < edge.width() - 2; ++x) {
            ASSERT_EQ(drawn.pixelColor(x, 2), inner) << where << " at " << x;
            ASSERT_EQ(drawn.pixelColor(x, edge.height() - 3), inner) << where << " at " << x;
        }
        // Inside the frame the button is drawn as before.
        const QRect inside = edge.adjusted(3, 3, -3, -3);
        EXPECT_EQ(drawn.copy(inside), Draw(*QApplication::style(), focused).copy(inside)) << where;
    }
}

}  // namespace
}  // namespace kestrune
