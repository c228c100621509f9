// In a translation, the error messages' trailing blanks centre them in the
// error dialog, as it is shown to the player (modally).
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>

#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit6.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;

// Named like the fit tests, which the runs of each language select by name.
using TextFitTest = StoreTest;

// A translated message's trailing blanks put the middle of its words in the
// middle of the 382-pixel dialog, within a blank's width.
TEST_F(TextFitTest, TranslatedErrorMessagesAreCentred) {
    TErrBox errBox;
    for (const char* message :
         {kEmptyNameMessage, kBetRangeMessage, kNotNumberMessage, kAboveMoneyMessage}) {
        ModalScript script;
        script.Then("TErrBox", [&](QDialog& dialog) {
            const auto* label = Child<QLabel>(dialog, "Label1");
            const QString words = label->text().trimmed();
            EXPECT_NE(words, QString::fromLatin1(message).trimmed()) << "not translated";
            const QFontMetricsF metrics(label->font());
            const qreal middle = label->x() + metrics.horizontalAdvance(words) / 2;
            EXPECT_NEAR(middle, dialog.width() / 2.0, metrics.horizontalAdvance(' '))
                << words.toStdString();
            PressKey(dialog, Qt::Key_Return);
        });
        ShowError(errBox, message);
        ExpectAllAnswered(script);
    }
}

}  // namespace
}  // namespace kestrune
