#include "ui/focus_frame.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

namespace kestrune {

namespace {

constexpr int kOuterWidth = 2;
constexpr int kInnerWidth = 1;

// A ring `width` pixels wide along the inside of `rect`.
void FillRing(QPainter& painter, const QRect& rect, int width, const QColor& color) {
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(rect);
    ring.addRect(rect.adjusted(width, width, -width, -width));
    painter.fillPath(ring, color);
}

// WCAG relative luminance of an sRGB colour.
double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

}  // namespace

QColor ContrastingColor(const QColor& background) {
    const double luminance = Luminance(background);
    // Contrast ratios (lighter + 0.05) / (darker + 0.05) against black and white.
    const double againstBlack = (luminance + 0.05) / 0.05;
    const double againstWhite = 1.05 / (luminance + 0.05);
    return againstBlack >= againstWhite ? QColor(Qt::black) : QColor(Qt::white);
}

// A fresh instance of the application's style, so that everything but the
// frame is drawn as on any other button.
TableButtonStyle::TableButtonStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void TableButtonStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const QStyle::State shown = State_HasFocus | State_KeyboardFocusChange;
    if (element != CE_PushButton || (option->state & shown) != shown) return;

    const QWidget* table = widget != nullptr ? widget->parentWidget() : nullptr;
    const QColor tableColor = table != nullptr ? table->palette().color(QPalette::Window)
                                               : option->palette.window().color();
    const QColor outer = ContrastingColor(tableColor);
    const QColor inner = outer == Qt::black ? QColor(Qt::white) : QColor(Qt::black);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    FillRing(*painter, option->rect, kOuterWidth, outer);
    FillRing(*painter, option->rect.adjusted(kOuterWidth, kOuterWidth, -kOuterWidth, -kOuterWidth),
             kInnerWidth, inner);
    painter->restore();
}

}  // namespace kestrune
