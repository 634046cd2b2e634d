#pragma once
// Fits the design screen (720 x 1280) into an output of any size: scaled by the largest factor
// that fits, centred, with bars on the two other sides (letterboxing). Design points have the
// origin at the bottom-left and y up; output pixels have it at the top-left and y down.
#include "engine/render/Geometry.h"

namespace gs {

class ScreenMapping {
  public:
    ScreenMapping(SizeI output, float designWidth, float designHeight);

    float Scale() const { return scale_; }
    // The design screen's place in the output, in output pixels (top-left origin).
    RectF DesignArea() const { return area_; }
    SizeI Output() const { return output_; }

    PointF DesignToOutput(PointF design) const;
    PointF OutputToDesign(PointF output) const;
    // A design rectangle (bottom-left origin) as an output rectangle (top-left origin).
    RectF DesignToOutput(const RectF& design) const;
    bool InsideDesign(PointF output) const;

  private:
    SizeI output_;
    float designW_;
    float designH_;
    float scale_;
    RectF area_;
};

}  // namespace gs
