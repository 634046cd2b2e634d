#pragma once
// Frame times of the window, summed up in the log once per period: the median and the 99th
// percentile of the frames of the period just ended (display.frame_log turns it on).
#include <cstddef>
#include <vector>

namespace gs {

struct FrameTimeSummary {
    double median = 0;  // seconds
    double p99 = 0;     // seconds: 99 % of the frames took this long or less
    std::size_t frames = 0;
};

// The median and the nearest-rank 99th percentile of `seconds` (all zero when it is empty).
FrameTimeSummary SummarizeFrameTimes(std::vector<double> seconds);

class FrameTimeLog {
  public:
    explicit FrameTimeLog(double periodSeconds) : period_(periodSeconds) {}
    // One frame that took `frameSeconds` and ended at `now` (seconds on any steady clock). When
    // the period that began with the first frame is over, writes its summary to the log and
    // starts the next.
    void Add(double now, double frameSeconds);

  private:
    double period_;
    double periodStart_ = -1;
    std::vector<double> frames_;
};

}  // namespace gs
