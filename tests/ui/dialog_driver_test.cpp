// The dialog driver itself: a widget a test looks for but cannot find fails the test
// where it is looked up, instead of crashing it on a null pointer.
#include "tests/ui/dialog_driver.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

namespace kestrune::testing {
namespace {

// Found by name and class; missing under that name or that class, it throws.
TEST(Child, MissingOneThrows) {
    QWidget parent;
    auto* label = new QLabel(&parent);
    label->setObjectName(QStringLiteral("Label1"));

    EXPECT_EQ(Child<QLabel>(parent, "Label1"), label);
    EXPECT_THROW(Child<QLabel>(parent, "Label2")->text(), MissingChild);
    EXPECT_THROW(Child<QPushButton>(parent, "Label1")->text(), MissingChild);
    try {
        Child<QLabel>(parent, "Label2");
    } catch (const MissingChild& missing) {
        EXPECT_STREQ(missing.what(), "no QLabel named Label2");
    }
}

// A step that looks for a missing widget ends there: the fault names the dialog and the
// widget, the dialog is closed so that the test goes on, and the steps after it never run.
TEST(ModalScript, MissingChildInAStepIsAFault) {
    bool stepWentOn = false;
    ModalScript script;
    script.Then("QDialog", [&](QDialog& dialog) {
        Child<QLabel>(dialog, "Nowhere")->setText(QStringLiteral("read"));
        stepWentOn = true;
    });

    QDialog dialog;
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_FALSE(stepWentOn);
    EXPECT_TRUE(script.GaveUp());
    EXPECT_EQ(script.Faults(), QStringList{QStringLiteral("QDialog: no QLabel named Nowhere")});
}

}  // namespace
}  // namespace kestrune::testing
