// The main window as the tests start it.
#pragma once

#include <QAction>
#include <QLabel>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit1.h"
#include "ui/access/news_channel.h"

namespace kestrune::testing {

// What the window's news channel tells, from the moment it is made.
class HeardNews {
public:
    explicit HeardNews(TForm1& form) {
        QObject::connect(form.findChild<NewsChannel*>(), &NewsChannel::Told,
                         [this](const QString& text) { texts_ << text; });
    }
    const QStringList& Texts() const { return texts_; }
    // All of it, one text after another, as a test failure shows it.
    std::string Joined() const { return texts_.join(" | ").toStdString(); }
    void Clear() { texts_.clear(); }
    // Waits until something is told, for at most ten seconds.
    bool AwaitAny() {
        return QTest::qWaitFor([this] { return !texts_.isEmpty(); }, 10'000);
    }

private:
    QStringList texts_;
};

// Each test starts from a missing settings file, as on a first run, and deals
// the cards it adds to `cards`.
class MainWindowTest : public StoreTest {
protected:
    // A main window, not shown yet, whose first hand is the given cards.
    std::unique_ptr<TForm1> MakeWindow(const std::vector<CardNumber>& firstHand) {
        cards.Add(firstHand);
        return std::make_unique<TForm1>(&cards, [] { return std::int64_t{1'765'000'000}; });
    }

    static QString Text(QWidget* form, const char* label) {
        return Child<QLabel>(*form, label)->text();
    }
    static QAction* Action(QWidget* form, const char* name) { return Child<QAction>(*form, name); }

    ScriptedCards cards;
};

}  // namespace kestrune::testing
