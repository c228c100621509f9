#include "ui/card_table.h"

#include <QAccessible>
#include <QPainter>

#include "game/game_state.h"
#include "ui/access/bevel_accessible.h"
#include "ui/cards/card_images.h"
#include "ui/access/table_accessible.h"
#include "ui/access/table_words.h"

namespace kestrune {

namespace {

// Where each of the eleven card slots is drawn.
constexpr QPoint kSlotPlaces[kCardSlots] = {
    {20, 160}, {100, 160}, {180, 160}, {260, 160}, {340, 160}, {420, 160},
    {20, 265}, {100, 265}, {180, 265}, {260, 265}, {340, 265},
};
// The pack: three backs, each a little up and to the right of the last.
constexpr QPoint kDeckPlaces[] = {{600, 150}, {603, 147}, {606, 144}};

// The free band between the second row of slots and the buttons.
constexpr QRect kOddsBand(20, 368, 728, 28);
// The free band between the labels and the first row of slots.
constexpr QRect kMistakeBand(20, 104, 728, 28);
constexpr int kLinePixels = 24;  // the labels' size

QAccessibleInterface* CreateTableAccessible(const QString& /*className*/, QObject* object) {
    if (auto* table = qobject_cast<TCardTable*>(object))
        return new TableAccessible(table, [table] { return table->Words(); });
    return nullptr;
}

}  // namespace

TCardTable::TCardTable(QWidget* parent) : QWidget(parent) {
    // Qt asks the factory only once an assistive tool listens.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&CreateTableAccessible);
        QAccessible::installFactory(&CreateBevelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void TCardTable::ShowGame(const GameState& state, const DisplayItems& items,
                          const CardImages& images) {
    state_ = &state;
    items_ = &items;
    images_ = &images;
}

TableWords TCardTable::Words() const {
    if (state_ == nullptr || items_ == nullptr) return {};  // nothing drawn yet
    return TableWords::Of(*state_, *items_, oddsLine_, mistakeLine_);
}

void TCardTable::SetOddsLine(const QString& line, const QColor& color) {
    if (line == oddsLine_ && color == oddsColor_) return;
    oddsLine_ = line;
    oddsColor_ = color;
    update(kOddsBand);
}

void TCardTable::SetMistakeLine(const QString& line, const QColor& color) {
    if (line == mistakeLine_ && color == mistakeColor_) return;
    mistakeLine_ = line;
    mistakeColor_ = color;
    update(kMistakeBand);
}

void TCardTable::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    Paint(painter);
}

void TCardTable::Paint(QPainter& painter) const {
    if (state_ == nullptr || images_ == nullptr) return;
    DrawTable(painter);
    DrawDeck(painter);
    if (!oddsLine_.isEmpty()) DrawLine(painter, kOddsBand, oddsLine_, oddsColor_);
    if (!mistakeLine_.isEmpty()) DrawLine(painter, kMistakeBand, mistakeLine_, mistakeColor_);
}

void TCardTable::DrawTable(QPainter& painter) const {
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (state_->cardSlots[slot] != EmptySlot)
            images_->DrawPicture(painter, state_->cardSlots[slot], kSlotPlaces[slot]);
    }
}

void TCardTable::DrawDeck(QPainter& painter) const {
    for (QPoint place : kDeckPlaces) images_->DrawPicture(painter, state_->backIndex, place);
}

void TCardTable::DrawLine(QPainter& painter, const QRect& band, const QString& line,
                          const QColor& color) {
    // In the labels' face and size, made only once there is a line to draw; a
    // line too long for the band in some language is drawn smaller to fit.
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(kLinePixels);
    const int width = QFontMetrics(font).horizontalAdvance(line);
    if (width > band.width()) font.setPixelSize(kLinePixels * band.width() / width);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line);
}

}  // namespace kestrune
