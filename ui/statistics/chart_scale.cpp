/*
 * Maps chart steps and values to plot coordinates snapped to device pixels, so lines of the given
 * pen width land crisply.
 */
#include "ui/statistics/chart_scale.h"

#include <cmath>

namespace kestrune {

qreal OnPixelGrid(qreal logical, qreal ratio, qreal penWidth) {
    // An odd pen width in device pixels gets half-pixel centres. At ratio 1 and pen 1, 10.3 gives
    // round(9.8) + 0.5 = 10.5.
    const qreal half = std::fmod(std::round(penWidth * ratio), 2.0) / 2;
    return (std::round(logical * ratio - half) + half) / ratio;
}

ChartScale::ChartScale(const QRectF& plot, int steps, qreal lowest, qreal highest, qreal ratio,
                       qreal penWidth)
    : plot_(plot),
      steps_(std::max(steps, 1)),
      lowest_(lowest),
      highest_(highest),
      ratio_(ratio),
      penWidth_(penWidth) {}

qreal ChartScale::X(int step) const {
    return OnPixelGrid(plot_.left() + plot_.width() * step / steps_, ratio_, penWidth_);
}

qreal ChartScale::Y(qreal value) const {
    // Equal bounds put every value at mid-height instead of dividing by zero.
    const qreal share = highest_ == lowest_ ? 0.5 : (value - lowest_) / (highest_ - lowest_);
    return OnPixelGrid(plot_.bottom() - plot_.height() * share, ratio_, penWidth_);
}

}  // namespace kestrune
