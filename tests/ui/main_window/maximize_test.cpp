// A window of fixed size that something maximizes (Qt's own title bar does
// on Wayland) is restored to its own size and stays fixed.
#include <gtest/gtest.h>

#include <QLayout>
#include <QResizeEvent>
#include <QTest>
#include <QWindow>

#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/Unit2.h"
#include "ui/fixed_size.h"

namespace kestrune {
namespace {

using testing::MainWindowTest;

// Records the largest size the window is given.
class LargestSize final : public QObject {
public:
    explicit LargestSize(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            largest = largest.expandedTo(static_cast<QResizeEvent*>(event)->size());
        return false;
    }
    QSize largest;
};

// Maximizes or makes full screen the shown `window` as the title bar does, on
// its QWindow, and checks that the window system was let to make it larger,
// and that it came back to its own fixed size.
void ExpectComesBack(QWidget& window, Qt::WindowState state) {
    SCOPED_TRACE(state == Qt::WindowMaximized ? "maximized" : "full screen");
    const QSize own = window.size();
    LargestSize seen(window);
    window.windowHandle()->setWindowStates(state);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return seen.largest.width() > own.width() && seen.largest.height() > own.height();
    })) << "never made larger";
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.windowHandle()->windowStates() == Qt::WindowNoState && window.size() == own;
    })) << "not restored: " << window.width() << "x" << window.height();
    EXPECT_TRUE(window.minimumSize() == own && window.maximumSize() == own)
        << "the size is no longer fixed";
}

TEST_F(MainWindowTest, MaximizedMainWindowComesBackToItsSize) {
    auto form = MakeWindow({10, 4});
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen})
        ExpectComesBack(*form, state);
    // The layout fixes the size again, as before.
    EXPECT_EQ(form->layout()->sizeConstraint(), QLayout::SetFixedSize);
}

TEST_F(MainWindowTest, MaximizedDialogComesBackToItsSize) {
    TAboutBox about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen})
        ExpectComesBack(about, state);
}

// A window whose native window is destroyed while it is maximized, before the
// restore asked for it has run: the restore goes with that native window, and
// the window, shown again, comes back to its own fixed size.
TEST_F(MainWindowTest, NativeWindowGoneBeforeTheRestore) {
    class Window final : public QWidget {
    public:
        using QWidget::destroy;
    } window;
    window.setFixedSize(300, 200);
    KeepFixedSizeWhenMaximized(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWindow* handle = window.windowHandle();
    handle->setWindowStates(Qt::WindowMaximized);
    // The window system's answer: now maximized. The restore is queued.
    QWindowStateChangeEvent given(Qt::WindowNoState);
    QCoreApplication::sendEvent(handle, &given);
    window.hide();
    window.destroy();
    ASSERT_EQ(window.windowHandle(), nullptr);
    QCoreApplication::processEvents();

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return window.windowHandle()->windowStates() == Qt::WindowNoState &&
               window.size() == QSize(300, 200);
    })) << "not restored: " << window.width() << "x" << window.height();
    EXPECT_EQ(window.minimumSize(), QSize(300, 200));
    EXPECT_EQ(window.maximumSize(), QSize(300, 200)) << "the size is no longer fixed";
}

}  // namespace
}  // namespace kestrune
