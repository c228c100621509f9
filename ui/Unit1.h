#pragma once

#include <QColor>
#include <QMainWindow>
#include <cstdint>
#include <memory>

#include "game/hand_flow.h"
#include "game/mistake_watch.h"
#include "history/game_recorder.h"
#include "history/lazy_hand_history.h"
#include "store/settings_loader.h"
#include "ui/cards/card_images.h"
#include "ui/on_first_use.h"

class QColorDialog;
class QLabel;
namespace Ui {
class TForm1;
}

namespace kestrune {

class TNameBox;
class TAboutBox;
class TPriceBox;
class TRulesBox;
class TErrBox;
class TNewBox;
class TRecordsBox;
class TRubBox;
class TStatisticsBox;
class TPracticeBox;
class TCardTable;
class NewsChannel;
struct SpokenTable;
class TForm1;

// The main window's dialogs. Each is built hidden, owned by the window, the
// first time it is used, and kept for the whole run, so that start-up builds
// only what the name dialog needs.
struct Dialogs {
    explicit Dialogs(TForm1& owner);

    OnFirstUse<TNameBox> NameBox;
    OnFirstUse<TAboutBox> AboutBox;
    OnFirstUse<TPriceBox> PriceBox;
    OnFirstUse<TRulesBox> RulesBox;
    OnFirstUse<TErrBox> ErrBox;
    OnFirstUse<TNewBox> NewBox;
    OnFirstUse<TRecordsBox> RecordsBox;
    OnFirstUse<TRubBox> RubBox;
    OnFirstUse<TStatisticsBox> StatisticsBox;
    OnFirstUse<TPracticeBox> PracticeBox;
};

// The main window: the green table with the cards, the money, bet and points,
// the two buttons and the menu. It owns the game and shows what the rules set.
class TForm1 : public QMainWindow, private TableView, private SettingsTarget {
    Q_OBJECT

public:
    // The random source is the game's own unless a test supplies one.
    explicit TForm1(RandomSource* random = nullptr, SecondsClock clock = CalendarSeconds);
    ~TForm1() override;

    // Asks name and bet, then shows the window (unless the program was asked
    // to end meanwhile).
    void ShowMainWindow();
    bool TerminateRequested() const { return terminateRequested_; }

    Game& CurrentGame() { return game_; }
    // The player's history of games and hands, with every hand settled so
    // far written in it, for the Statistics and Practice windows.
    history::HandHistory& History() {
        recorder_.WriteWaitingHands();
        return history_;
    }
    history::HandReview& Review() {
        recorder_.WriteWaitingHands();
        return history_;
    }
    const CardImages& ImageList1() const { return images_; }
    QColor TableColor() const;
    QColor TextColor() const;

    // The table with the cards, the pack and the advisor's line.
    TCardTable& Table() const;
    // Redraws the pack on the table at once (after the card back changed).
    void RedrawDeck();

    // Handlers of the buttons and the menu.
    void Button1Click();
    void Button2Click();
    void InewClick();
    void IrestartgameClick();
    void IrecordClick();
    void IstatisticsClick();
    void IpracticeClick();
    void IexitClick();
    void IpriceClick();
    void IStopClick();
    void N4Click();
    void fntClick();
    void fonClick();
    void IoddsClick(bool checked);
    void ImistakesClick(bool checked);
    void N1Click();
    void IaboutClick();
    void IaboutQtClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();

    // TableView: what the rules ask of the window.
    void Refresh() override;
    bool AskPlayAgain() override;
    void AskBet() override;
    void RequestTerminate() override;

    // SettingsTarget: the stored settings applied at start.
    void ApplyBack(std::int32_t backIndex) override;
    void ApplyBackground(std::uint32_t color) override;
    void ApplyTextColor(std::uint32_t color) override;
    void ApplyOddsShown(bool shown) override;
    void ApplyMistakesShown(bool shown) override;

    void ShowItems();
    static QString ResultText(HandResult result);
    static QString LeftButtonCaption(LeftButton leftButton);
    // The advisor's line for the hand as it stands, or none when it is off;
    // then a screen reader hears what changed on the table.
    void ShowOddsLine();
    // The line on the settled hand's costliest wrong move, or none when it is
    // off, the hand is not settled or every move was the best.
    void ShowMistakeLine();
    // What a screen reader hears of the window as it stands.
    SpokenTable Spoken() const;
    // Sizes the money, bet and name labels to their texts, and widens
    // "Computer:", "Score:" and the left button when their translations need
    // more room.
    void FitLabels();
    // Widens "Score:" to the left, moving the money and bet rows right when it
    // would reach the window's edge.
    void KeepMoneyCaptionInside();
    // Rebuilds the card pictures when the window's screen has another density.
    void MatchScreenDensity();
    void SetTableColor(const QColor& color);
    void SetTextColor(const QColor& color);
    // Runs the shared colour dialog, which a screen reader names by `what` it
    // sets; returns false when the player cancels.
    bool PickColor(QColor& picked, const QString& what);
    void AskNameAndBet();
    // Stores a command of the Settings menu that is on or off.
    void StoreSwitch(const char* name, bool on);

    std::unique_ptr<Ui::TForm1> ui_;
    std::unique_ptr<RandomSource> ownRandom_;
    // Loaded by the first hand settled or look at the statistics, long after
    // the window is shown.
    history::LazyHandHistory history_;
    history::GameRecorder recorder_{history_};
    MistakeWatch mistakeWatch_{recorder_};
    Game game_;
    CardImages images_;
    Dialogs dialogs_;
    QColorDialog* ColorDialog1 = nullptr;  // made on first use
    NewsChannel* news_ = nullptr;  // owned by this window
    QColor lastPickedColor_ = Qt::black;
    bool oddsShown_ = false;  // the advisor's line, from the Show odds command
    bool mistakesShown_ = false;  // from the Point out mistakes command
    bool terminateRequested_ = false;
};

}  // namespace kestrune
