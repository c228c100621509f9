// A command run from the window: the program's own errors are told in the error
// box and the program goes on; any other error is a fault and is not swallowed.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <functional>
#include <new>
#include <stdexcept>

#include "store/errors.h"
#include "tests/ui/dialog_driver.h"
#include "ui/error_box.h"

namespace kestrune {
namespace {

using testing::ExpectAllAnswered;
using testing::ModalScript;

TEST(RunCommand, ToldErrorsEndTheCommandInTheErrorBox) {
    const struct {
        const char* what;
        std::function<void()> command;
        QString told;
    } cases[] = {
        {"a conversion error", [] { throw ConversionError(QStringLiteral("abc")); },
         QStringLiteral("'abc' is not a valid integer value.")},
        {"a store error", [] { throw StoreError::WriteFailed(QStringLiteral("back")); },
         QStringLiteral("Failed to set data for 'back'")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString told;
        ModalScript script;
        script.Then("QMessageBox", [&told](QDialog& box) {
            told = static_cast<QMessageBox&>(box).text();
            box.accept();
        });
        EXPECT_FALSE(RunCommand(nullptr, c.command));
        ExpectAllAnswered(script);
        EXPECT_EQ(told, c.told);
    }
}

// A fault in the program itself reaches the caller, with no error box shown.
TEST(RunCommand, FaultsAreNotSwallowed) {
    ModalScript noBox;  // any box shown is a fault of the script
    EXPECT_THROW(RunCommand(nullptr, [] { throw std::logic_error("a broken rule"); }),
                 std::logic_error);
    EXPECT_THROW(RunCommand(nullptr, [] { throw std::out_of_range("no such card"); }),
                 std::out_of_range);
    EXPECT_THROW(RunCommand(nullptr, std::function<void()>()), std::bad_function_call);
    ExpectAllAnswered(noBox);
}

TEST(RunCommand, ACommandThatRunsThroughReturnsTrue) {
    ModalScript noBox;
    bool ran = false;
    EXPECT_TRUE(RunCommand(nullptr, [&ran] { ran = true; }));
    EXPECT_TRUE(ran);
    ExpectAllAnswered(noBox);
}

}  // namespace
}  // namespace kestrune
