// The main window as the tests start it.
#pragma once

#include <QAction>
#include <QLabel>
#include <memory>
#include <vector>

#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit1.h"

namespace kestrune::testing {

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
