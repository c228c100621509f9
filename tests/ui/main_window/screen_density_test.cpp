#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>

#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "ui/Unit1.h"

namespace kestrune {
namespace {

using testing::ScriptedCards;

// Runs with two screens, the second of twice the pixel density (two_screens.json).
class ScreenDensityTest : public StoreTest {};

// Moving the table to a denser screen redraws the cards for it instead of scaling them up.
TEST_F(ScreenDensityTest, CardsFollowTheScreen) {
    ASSERT_EQ(QApplication::screens().size(), 2) << "run with two_screens.json";
    ScriptedCards cards({2, 3});
    TForm1 form(&cards, [] { return std::int64_t{0}; });
    form.show();
    EXPECT_EQ(form.ImageList1().Image(2).devicePixelRatio(), 1.0);

    form.move(QApplication::screens().at(1)->geometry().topLeft() + QPoint(50, 50));
    QApplication::processEvents();
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    const QImage card = form.ImageList1().Image(2);
    EXPECT_EQ(card.devicePixelRatio(), 2.0);
    EXPECT_EQ(card.size(), QSize(142, 192));

    const QImage shot = form.centralWidget()->grab().toImage();
    EXPECT_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.copy(QRect(QPoint(40, 320), card.size())).convertToFormat(QImage::Format_RGB32),
              card.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace kestrune
