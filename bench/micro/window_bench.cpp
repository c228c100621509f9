#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "benchmarks.h"
#include "ui/Unit1.h"
#include "ui/card_table.h"

namespace kestrune::bench {

namespace {

// Deals a spread of pip cards and court cards of every suit, over and over.
class SpreadOfCards final : public RandomSource {
public:
    void Seed(std::int64_t) override {}
    std::uint32_t Next() override {
        static constexpr CardNumber kSpread[] = {1, 12, 18, 26, 29, 37, 39, 40, 45, 51, 52};
        const CardNumber card = kSpread[next_++ % std::size(kSpread)];
        return static_cast<std::uint32_t>(card - 1);
    }

private:
    std::size_t next_ = 0;
};

// The window must draw at the ratio the benchmark is named after.
bool RatioIs(benchmark::State& state, const TForm1& form, qreal ratio) {
    if (form.ImageList1().DevicePixelRatio() == ratio) return true;
    state.SkipWithError("the main window's pictures are not at the expected ratio");
    return false;
}

// The table's own drawing over the table colour, as its paint handler does,
// with all eleven slots holding a card and every picture already painted.
void TablePaint(benchmark::State& state, qreal ratio) {
    SpreadOfCards cards;
    TForm1 form(&cards, FixedSeconds);
    while (form.CurrentGame().State().cardCount < kCardSlots) form.CurrentGame().DealCard();
    if (!RatioIs(state, form, ratio)) return;
    QImage table(QSize(768, 440) * ratio, QImage::Format_ARGB32_Premultiplied);
    table.setDevicePixelRatio(ratio);
    const auto paint = [&] {
        table.fill(form.TableColor());
        QPainter painter(&table);
        form.Table().Paint(painter);
    };
    paint();  // paints the pictures themselves once
    for (auto _ : state) paint();
}

// The shown window at the start of a hand, with money enough to go on.
void DealNextHand(TForm1& form) {
    const GameState& game = form.CurrentGame().State();
    if (game.score < 10)
        form.IrestartgameClick();
    else if (game.handOver)
        form.Button1Click();  // "New"
    QApplication::processEvents();
}

// Pressing Stop until the settled hand is on the screen: the computer's cards
// dealt and painted one by one, the result and the money shown. Pictures
// already painted, as in every hand but the first few.
void StopToSettled(benchmark::State& state, qreal ratio) {
    TForm1 form(nullptr, FixedSeconds);
    if (!RatioIs(state, form, ratio)) return;
    form.show();
    form.ImageList1().BuildAll();
    for (auto _ : state) {
        state.PauseTiming();
        DealNextHand(form);
        state.ResumeTiming();
        form.Button2Click();
        QApplication::processEvents();
    }
}

// The same in a window just started: the computer's pictures are painted the
// first time they are needed.
void StopToSettledFirstHand(benchmark::State& state, qreal ratio) {
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TForm1>(nullptr, FixedSeconds);
        if (!RatioIs(state, *form, ratio)) return;
        form->show();
        QApplication::processEvents();
        state.ResumeTiming();
        form->Button2Click();
        QApplication::processEvents();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

}  // namespace

void RegisterAtRatio(const char* name, void (*function)(benchmark::State&, qreal), qreal ratio,
                     const char* target) {
    const std::string fullName = std::string(name) + "/ratio:" + std::to_string(int(ratio));
    benchmark::RegisterBenchmark(fullName.c_str(), [=](benchmark::State& state) {
        state.SetLabel(target);
        function(state, ratio);
    })->Unit(benchmark::kMillisecond);
}

void RegisterWindowBenchmarks(qreal ratio) {
    RegisterAtRatio("Window/TablePaint11Cards", TablePaint, ratio, "target < 1 ms at ratio 2");
    RegisterAtRatio("Window/StopToSettled", StopToSettled, ratio, "target < 16 ms");
    RegisterAtRatio("Window/StopToSettledFirstHand", StopToSettledFirstHand, ratio, "target < 16 ms");
}

}  // namespace kestrune::bench
