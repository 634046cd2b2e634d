/*
 * Computes one scale and one centred area in the constructor; the conversions use these and flip y
 * between the two spaces.
 */
#include "engine/render/ScreenMapping.h"

#include <algorithm>
#include <stdexcept>

namespace gs {

ScreenMapping::ScreenMapping(SizeI output, float designWidth, float designHeight)
    : output_(output), designW_(designWidth), designH_(designHeight) {
    // Written as a negated test so that NaN is refused too.
    if (!(designWidth > 0) || !(designHeight > 0))
        throw std::invalid_argument("design size must be above zero");
    // A 720 x 1280 design in 1000 x 1280 pixels gets min(1.39, 1) = 1, leaving bars of 140 pixels
    // left and right.
    scale_ = std::max(0.0f, std::min(static_cast<float>(output.w) / designW_,
                                     static_cast<float>(output.h) / designH_));
    const float w = designW_ * scale_, h = designH_ * scale_;
    area_ = {(static_cast<float>(output.w) - w) * 0.5f, (static_cast<float>(output.h) - h) * 0.5f,
             w, h};
}

PointF ScreenMapping::DesignToOutput(PointF design) const {
    return {area_.x + design.x * scale_, area_.y + (designH_ - design.y) * scale_};
}

PointF ScreenMapping::OutputToDesign(PointF output) const {
    // An output without area has scale 0, which cannot be divided by.
    if (!(scale_ > 0)) return {};
    return {(output.x - area_.x) / scale_, designH_ - (output.y - area_.y) / scale_};
}

RectF ScreenMapping::DesignToOutput(const RectF& design) const {
    PointF topLeft = DesignToOutput(PointF{design.x, design.Top()});
    return {topLeft.x, topLeft.y, design.w * scale_, design.h * scale_};
}

bool ScreenMapping::InsideDesign(PointF output) const {
    // With y down, Top() is the lower edge on screen.
    return output.x >= area_.x && output.x < area_.Right() && output.y >= area_.y &&
           output.y < area_.Top();
}

}  // namespace gs
