// The windows' fonts: the faces drawn for the laid-out families, the pixel
// sizes, and edit and combo boxes set up with their font changes held back.
#include "ui/fonts.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

namespace kestrune {
namespace {

const QString kSample = QStringLiteral("Kestrune 0123456789 $ Bet: Your name");

// `text` drawn in `font`, black on white.
QImage Drawn(const QFont& font, const QString& text) {
    QImage image(400, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// What a layout says: the face and style, and the size in pixels.
QFont LaidOut(const char* family, bool bold, bool italic) {
    QFont font(QString::fromLatin1(family));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A window of the game with one control of class Control, made as setupUi
// makes it: the layout's font, then its pixel size.
template <typename Control>
Control* AddLaidOutControl(QWidget& window, const QFont& laidOut, int pixelSize) {
    Control* control = nullptr;
    SetUpControls(window, [&] {
        control = new Control(&window);
        control->setFont(laidOut);
        control->setProperty("pixelSize", pixelSize);
    });
    return control;
}

// A bet box made as setupUi makes it: its numbers, then editable, then the
// layout's font and size.
QComboBox* AddBetBox(QWidget& window) {
    auto* box = new QComboBox(&window);
    for (int bet = 1; bet <= 100; ++bet) box->addItem(QString::number(bet));
    box->setEditable(true);
    box->setFont(LaidOut("Arial", true, false));
    box->setProperty("pixelSize", 13);
    return box;
}

// Each laid-out family draws as Qt draws it through the stand-ins, at the
// control's pixel size.
TEST(Fonts, ControlsDrawTheLaidOutFamiliesAsTheStandInsDo) {
    struct Case {
        const char* family;
        bool bold, italic;
        int pixelSize;
    };
    const Case cases[] = {
        {"Times New Roman", false, false, 24}, {"Arial", true, false, 16},
        {"Arial", false, false, 13},           {"MS Sans Serif", false, false, 11},
        {"Monotype Corsiva", true, true, 32},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.setFont(StandardFont());
        const QFont laidOut = LaidOut(c.family, c.bold, c.italic);
        QLabel* label = AddLaidOutControl<QLabel>(window, laidOut, c.pixelSize);
        QFont substituted = laidOut;
        substituted.setPixelSize(c.pixelSize);
        EXPECT_EQ(label->font().pixelSize(), c.pixelSize) << c.family;
        EXPECT_EQ(Drawn(label->font(), kSample), Drawn(substituted, kSample)) << c.family;
    }
}

TEST(Fonts, StandardFontDrawsAsElevenPixelMsSansSerif) {
    QFont substituted(QStringLiteral("MS Sans Serif"));
    substituted.setPixelSize(11);
    EXPECT_EQ(StandardFont().pixelSize(), 11);
    EXPECT_EQ(Drawn(StandardFont(), kSample), Drawn(substituted, kSample));
}

// An edit box hears of its final font once set up, and draws its text in it
// as a box given that font outright does.
TEST(Fonts, EditBoxDrawsItsTextInItsFinalFont) {
    QWidget window;
    window.setFont(StandardFont());
    auto* edit = AddLaidOutControl<QLineEdit>(window, LaidOut("Arial", true, false), 13);
    edit->setText(QStringLiteral("Player"));
    edit->setGeometry(112, 33, 121, 24);

    QWidget reference;
    reference.setFont(StandardFont());
    auto* given = new QLineEdit(QStringLiteral("Player"), &reference);
    QFont final = LaidOut("Arial", true, false);
    final.setPixelSize(13);
    given->setFont(final);
    given->setGeometry(112, 33, 121, 24);

    EXPECT_EQ(edit->grab().toImage(), given->grab().toImage());
}

// A combo box, with the edit box inside it, likewise.
TEST(Fonts, ComboBoxDrawsItsTextInItsFinalFont) {
    QWidget window;
    window.setFont(StandardFont());
    QComboBox* box = nullptr;
    SetUpControls(window, [&] { box = AddBetBox(window); });
    box->setGeometry(112, 80, 121, 24);

    QWidget reference;
    reference.setFont(StandardFont());
    QComboBox* given = AddBetBox(reference);
    QFont final = LaidOut("Arial", true, false);
    final.setPixelSize(13);
    given->setFont(final);
    given->setGeometry(112, 80, 121, 24);

    EXPECT_EQ(box->sizeHint(), given->sizeHint());
    EXPECT_EQ(box->grab().toImage(), given->grab().toImage());
}

}  // namespace
}  // namespace kestrune
