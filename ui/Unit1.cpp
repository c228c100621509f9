#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>

#include "store/conversions.h"
#include "store/score_table.h"
#include "store/stored_values.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"
#include "ui/access_keys.h"
#include "ui/after_paint.h"
#include "ui/access/news_channel.h"
#include "ui/colors.h"
#include "ui/error_box.h"
#include "ui/fixed_size.h"
#include "ui/focus_frame.h"
#include "ui/fonts.h"
#include "ui/history_notice.h"
#include "ui/icons/icons.h"
#include "ui/label_fit.h"
#include "ui/number_texts.h"
#include "ui/mistake_text.h"
#include "ui/odds_text.h"
#include "ui/practice/practice_box.h"
#include "ui/statistics/statistics_box.h"
#include "ui_Unit1.h"

namespace kestrune {

namespace {

const QColor kBuiltInTable(0x00, 0x80, 0x00);  // green
const QColor kBuiltInText(0xFF, 0xFF, 0xFF);   // white

constexpr QPoint kWindowPosition(149, 164);
constexpr int kLabel5RightEdge = 729;
// The least room left of the money's caption, from the window's edge.
constexpr int kCaptionMargin = 8;

std::unique_ptr<RandomSource> OwnRandomUnless(RandomSource* supplied) {
    if (supplied) return nullptr;
    return std::make_unique<MersenneSource>();
}

template <typename Dialog>
OnFirstUse<Dialog> OwnedBy(QWidget* owner) {
    return OnFirstUse<Dialog>([owner] { return new Dialog(owner); });
}

// "About Qt" as Qt's own texts (qtbase_<language>.qm) translate the title of
// its About Qt box, so that the item speaks every language Qt does. Passed
// through variables, the text stays out of the program's own translations.
QString AboutQtCaption() {
    const char* context = "QMessageBox";
    const char* text = "About Qt";
    return QCoreApplication::translate(context, text);
}

}  // namespace

Dialogs::Dialogs(TForm1& owner)
    : NameBox(OwnedBy<TNameBox>(&owner)),
      AboutBox(OwnedBy<TAboutBox>(&owner)),
      PriceBox(OwnedBy<TPriceBox>(&owner)),
      RulesBox(OwnedBy<TRulesBox>(&owner)),
      ErrBox(OwnedBy<TErrBox>(&owner)),
      NewBox(OwnedBy<TNewBox>(&owner)),
      RecordsBox(OwnedBy<TRecordsBox>(&owner)),
      RubBox([&owner] {
          return new TRubBox(
              owner.ImageList1(), owner.CurrentGame(), [&owner] { owner.RedrawDeck(); }, &owner);
      }),
      StatisticsBox([&owner] {
          auto* box = new TStatisticsBox(owner.History(), &owner);
          box->SetReview(&owner.Review());
          return box;
      }),
      PracticeBox([&owner] { return new TPracticeBox(owner.History(), owner.ImageList1(), &owner); }) {}

TForm1::TForm1(RandomSource* random, SecondsClock clock)
    : ui_(std::make_unique<Ui::TForm1>()),
      ownRandom_(OwnRandomUnless(random)),
      game_(*this, random ? *random : *ownRandom_, std::move(clock)),
      images_(devicePixelRatioF()),
      dialogs_(*this) {
    // The controls take the window's font as they are made: changing it later
    // would have the menu bar measure its items before the window shows.
    setFont(StandardFont());
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    news_ = new NewsChannel(*this, Table(), [this] { return Spoken(); });
    // A menu is a window of its own and takes the desktop's font, not the
    // window's: draw the menus in the menu bar's face.
    for (QMenu* menu : ui_->MainMenu1->findChildren<QMenu*>())
        menu->setFont(ui_->MainMenu1->font());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(WindowIcon());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    KeepFixedSizeWhenMaximized(*this);
    move(kWindowPosition);
    SetTableColor(kBuiltInTable);
    SetTextColor(kBuiltInText);
    ui_->centralwidget->ShowGame(game_.State(), game_.Items(), images_);
    // A focus frame that shows whatever colour the table has.
    auto* buttonStyle = new TableButtonStyle;
    buttonStyle->setParent(this);
    ui_->Button1->setStyle(buttonStyle);
    ui_->Button2->setStyle(buttonStyle);
    ui_->IaboutQt->setText(AboutQtCaption());
    AssignAccessKeys(ui_->MainMenu1->actions());
    history_.SetNotify(
        [this](const history::HistoryNotice& notice) { ShowHistoryNoticeLater(notice, this); });
    game_.SetObserver(&mistakeWatch_);
    // A settled hand is written once it is on the screen.
    recorder_.SetScheduler([this](std::function<void()> write) { RunAfterPaint(this, std::move(write)); });

    connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui_->Inew, &QAction::triggered, this, &TForm1::InewClick);
    connect(ui_->Irestartgame, &QAction::triggered, this, &TForm1::IrestartgameClick);
    connect(ui_->Irecord, &QAction::triggered, this, &TForm1::IrecordClick);
    connect(ui_->Istatistics, &QAction::triggered, this, &TForm1::IstatisticsClick);
    connect(ui_->Ipractice, &QAction::triggered, this, &TForm1::IpracticeClick);
    connect(ui_->Iexit, &QAction::triggered, this, &TForm1::IexitClick);
    connect(ui_->Iprice, &QAction::triggered, this, &TForm1::IpriceClick);
    connect(ui_->IStop, &QAction::triggered, this, &TForm1::IStopClick);
    connect(ui_->N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(ui_->fnt, &QAction::triggered, this, &TForm1::fntClick);
    connect(ui_->fon, &QAction::triggered, this, &TForm1::fonClick);
    connect(ui_->Iodds, &QAction::triggered, this, &TForm1::IoddsClick);
    connect(ui_->Imistakes, &QAction::triggered, this, &TForm1::ImistakesClick);
    connect(ui_->N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(ui_->Iabout, &QAction::triggered, this, &TForm1::IaboutClick);
    connect(ui_->IaboutQt, &QAction::triggered, this, &TForm1::IaboutQtClick);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    // An error while loading leaves the built-in colours and no game.
    RunCommand(this, [this] {
        LoadSettings(*this);
        game_.NewGame();
    });
    ShowItems();
}

void TForm1::ShowMainWindow() {
    FormShow();
    if (terminateRequested_) return;
#ifdef __EMSCRIPTEN__
    // In a browser Qt's show() fills the page with every window but a dialog;
    // the table keeps its fixed size and place there too.
    setVisible(true);
#else
    show();
#endif
}

void TForm1::FormShow() { AskNameAndBet(); }

void TForm1::AskNameAndBet() {
    kestrune::AskNameAndBet(*dialogs_.NameBox, *dialogs_.ErrBox, game_,
                            [this] { return terminateRequested_; });
    ShowItems();
}

TCardTable& TForm1::Table() const { return *ui_->centralwidget; }

void TForm1::RedrawDeck() {
    ui_->centralwidget->repaint();
    news_->Queue();
}

void TForm1::Refresh() {
    ShowItems();
    ui_->centralwidget->repaint();
}

QString TForm1::ResultText(HandResult result) {
    switch (result) {
        case HandResult::Win:
            return tr("You WIN");
        case HandResult::Lose:
            return tr("You LOSE");
        case HandResult::None:
            break;
    }
    return {};
}

QString TForm1::LeftButtonCaption(LeftButton leftButton) {
    return leftButton == LeftButton::New ? tr("New") : tr("More card");
}

void TForm1::ShowItems() {
    const DisplayItems& items = game_.Items();
    ui_->Label1->setText(ResultText(items.result));
    ui_->Label2->setText(NumberTexts::Points(items.handPoints));
    ui_->Label3->setText(NumberTexts::Money(items.money));
    ui_->Label7->setText(NumberTexts::Points(items.computerPoints));
    ui_->Label9->setText(NumberTexts::Money(items.bet));
    ui_->Button1->setText(LeftButtonCaption(items.leftButton));
    ui_->Button1->setEnabled(items.leftEnabled);
    ui_->Button2->setEnabled(items.rightEnabled);
    ui_->Iprice->setEnabled(items.betEnabled);
    ui_->IStop->setEnabled(items.finishEnabled);

    const std::string& name = game_.State().playerName;
    if (!name.empty()) ui_->Label5->setText(QString::fromStdString(name) + QLatin1Char(':'));
    if (isVisible()) FitLabels();
    ShowOddsLine();
    ShowMistakeLine();
}

SpokenTable TForm1::Spoken() const {
    return SpokenTable::Of(Table().Words(), ui_->Label1->text(), ui_->Label2->text(),
                           ui_->Label7->text(), ui_->Label4->text(), ui_->Label3->text(),
                           ui_->Label8->text(), ui_->Label9->text());
}

void TForm1::ShowOddsLine() {
    const QString line = oddsShown_ ? OddsText::Line(game_.State(), game_.Items()) : QString();
    ui_->centralwidget->SetOddsLine(line, TextColor());
    news_->Queue();
}

void TForm1::ShowMistakeLine() {
    const std::optional<HandMistake>& mistake = mistakeWatch_.LastSettled();
    const bool shown = mistakesShown_ && game_.State().handOver && mistake;
    ui_->centralwidget->SetMistakeLine(shown ? MistakeText::Line(*mistake) : QString(),
                                       TextColor());
    news_->Queue();
}

void TForm1::FitLabels() {
    ui_->Label3->adjustSize();
    ui_->Label9->adjustSize();
    // The player's name keeps its right edge next to the hand points.
    ui_->Label5->adjustSize();
    ui_->Label5->move(kLabel5RightEdge - ui_->Label5->width(), ui_->Label5->y());
    // "Computer:" ends next to the computer's points in every language.
    WidenLeftToText(*ui_->Label6);
    WidenButtonToTexts(*ui_->Button1, {LeftButtonCaption(LeftButton::MoreCard),
                                       LeftButtonCaption(LeftButton::New)});
    KeepMoneyCaptionInside();
}

void TForm1::KeepMoneyCaptionInside() {
    // "Score:" ends next to the money as "Bet:" next to the bet. A caption too
    // wide for the room on its left (Polish "Pieniądze:") moves both rows
    // right together, so that the captions and the numbers keep their columns.
    WidenLeftToText(*ui_->Label4);
    const int shortfall = kCaptionMargin - ui_->Label4->x();
    if (shortfall <= 0) return;
    for (QLabel* label : {ui_->Label4, ui_->Label3, ui_->Label8, ui_->Label9})
        label->move(label->x() + shortfall, label->y());
}

void TForm1::showEvent(QShowEvent* event) {
    // Sizing the labels to their texts loads the table's fonts: leave that
    // until the window shows, so that it does not delay the name dialog.
    FitLabels();
    QMainWindow::showEvent(event);
    connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::MatchScreenDensity,
            Qt::UniqueConnection);
    MatchScreenDensity();
}

void TForm1::MatchScreenDensity() {
    // Cards are drawn for the pixel density they land on, never scaled up.
    if (devicePixelRatioF() == images_.DevicePixelRatio()) return;
    images_ = CardImages(devicePixelRatioF());
    ui_->centralwidget->update();
}

bool TForm1::AskPlayAgain() { return kestrune::AskPlayAgain(*dialogs_.NewBox); }

void TForm1::AskBet() {
    kestrune::AskBet(*dialogs_.PriceBox, *dialogs_.ErrBox, game_);
    ShowItems();
}

void TForm1::RequestTerminate() {
    terminateRequested_ = true;
    // Leaves the message loop once the running command has finished.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event) {
    terminateRequested_ = true;
    QMainWindow::closeEvent(event);
}

void TForm1::ApplyOddsShown(bool shown) {
    oddsShown_ = shown;
    ui_->Iodds->setChecked(shown);
}

void TForm1::ApplyMistakesShown(bool shown) {
    mistakesShown_ = shown;
    ui_->Imistakes->setChecked(shown);
}

void TForm1::ApplyBack(std::int32_t backIndex) { game_.SetBackIndex(backIndex); }

void TForm1::ApplyBackground(std::uint32_t color) {
    SetTableColor(StoredToColor(color, kBuiltInTable, QApplication::palette()));
}

void TForm1::ApplyTextColor(std::uint32_t color) {
    SetTextColor(StoredToColor(color, kBuiltInText, QApplication::palette()));
}

QColor TForm1::TableColor() const { return ui_->centralwidget->palette().color(QPalette::Window); }

QColor TForm1::TextColor() const { return ui_->Label1->palette().color(QPalette::WindowText); }

void TForm1::SetTableColor(const QColor& color) {
    QPalette palette = ui_->centralwidget->palette();
    palette.setColor(QPalette::Window, color);
    ui_->centralwidget->setPalette(palette);
}

void TForm1::SetTextColor(const QColor& color) {
    for (QLabel* label : {ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5,
                          ui_->Label6, ui_->Label7, ui_->Label8, ui_->Label9}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    ShowOddsLine();
    ShowMistakeLine();
}

void TForm1::Button1Click() {
    RunCommand(this, [this] { game_.MoreCardOrNew(); });
    ShowItems();
}

void TForm1::Button2Click() {
    RunCommand(this, [this] { game_.PlayerStops(); });
    ShowItems();
}

void TForm1::InewClick() {
    RunCommand(this, [this] {
        AskNameAndBet();
        if (!terminateRequested_) game_.NewGame();
    });
    ShowItems();
}

void TForm1::IrestartgameClick() {
    RunCommand(this, [this] { game_.NewGame(); });
    ShowItems();
}

void TForm1::IrecordClick() { dialogs_.RecordsBox->exec(); }

void TForm1::IstatisticsClick() {
    recorder_.WriteWaitingHands();
    dialogs_.StatisticsBox->SetChartColors(TableColor(), TextColor());
    dialogs_.StatisticsBox->exec();
}

void TForm1::IpracticeClick() {
    dialogs_.PracticeBox->exec();
}

void TForm1::IexitClick() { close(); }

void TForm1::IpriceClick() { AskBet(); }

void TForm1::IStopClick() {
    RunCommand(this, [this] {
        const GameState& state = game_.State();
        const std::optional<int> place =
            RecordScore(state.score, QString::fromStdString(state.playerName));
        recorder_.FinishGame();
        dialogs_.RecordsBox->ExecAfterGame(state.score, place);
        AskNameAndBet();
        if (!terminateRequested_) game_.NewGame();
    });
    ShowItems();
}

void TForm1::N4Click() { dialogs_.RubBox->exec(); }

bool TForm1::PickColor(QColor& picked, const QString& what) {
    if (!ColorDialog1) ColorDialog1 = new QColorDialog(this);
    // The dialog's title is Qt's, the same for both commands: a screen reader
    // hears which colour it sets.
    ColorDialog1->setAccessibleDescription(what);
    ColorDialog1->setCurrentColor(lastPickedColor_);
    if (ColorDialog1->exec() != QDialog::Accepted) return false;
    picked = lastPickedColor_ = ColorDialog1->selectedColor();
    return true;
}

void TForm1::fntClick() {
    QColor picked;
    if (!PickColor(picked, tr("The color of the text."))) return;
    RunCommand(this, [&] {
        SetTextColor(picked);
        WriteSetting(QString::fromLatin1(kTextValue), ColorToText(ColorToStored(picked)));
    });
}

void TForm1::fonClick() {
    QColor picked;
    if (!PickColor(picked, tr("The color of the table."))) return;
    RunCommand(this, [&] {
        SetTableColor(picked);
        WriteSetting(QString::fromLatin1(kBackgroundValue), ColorToText(ColorToStored(picked)));
    });
}

void TForm1::StoreSwitch(const char* name, bool on) {
    RunCommand(this, [name, on] {
        WriteSetting(QString::fromLatin1(name), QLatin1String(on ? "1" : "0"));
    });
}

void TForm1::IoddsClick(bool checked) {
    oddsShown_ = checked;
    ShowOddsLine();
    StoreSwitch(kOddsValue, checked);
}

void TForm1::ImistakesClick(bool checked) {
    mistakesShown_ = checked;
    ShowMistakeLine();
    StoreSwitch(kMistakesValue, checked);
}

void TForm1::N1Click() { dialogs_.RulesBox->exec(); }

void TForm1::IaboutClick() { dialogs_.AboutBox->exec(); }

// Qt's notice: its version, copyright and licences, as the LGPL asks of a
// program that shows copyright notices.
void TForm1::IaboutQtClick() { QMessageBox::aboutQt(this); }

}  // namespace kestrune
