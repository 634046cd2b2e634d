/*
 * Gathers frame durations and, once a period has passed, reduces them to one log line with their
 * median and 99th percentile.
 */
#include "engine/time/FrameTimeLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/util/Log.h"

namespace gs {

FrameTimeSummary SummarizeFrameTimes(std::vector<double> seconds) {
    if (seconds.empty()) return {};
    std::sort(seconds.begin(), seconds.end());
    const std::size_t n = seconds.size();
    const double median = n % 2 == 1 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    // Ranks count from one: 150 frames give ceil(148.5) = 149, so index 148.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    return {median, seconds[std::max<std::size_t>(rank, 1) - 1], n};
}

void FrameTimeLog::Add(double now, double frameSeconds) {
    // Negative means no frame yet; the period opens where the first frame began.
    if (periodStart_ < 0) periodStart_ = now - frameSeconds;
    frames_.push_back(frameSeconds);
    if (now - periodStart_ < period_) return;
    const FrameTimeSummary summary = SummarizeFrameTimes(std::move(frames_));
    Log::Write(
        fmt::format("frame time over the last {:.0f} s: median {:.2f} ms, 99th percentile "
                    "{:.2f} ms ({} frames)",
                    now - periodStart_, summary.median * 1000, summary.p99 * 1000, summary.frames));
    // The move left the vector's contents unspecified; clearing makes it empty for the next
    // period.
    frames_.clear();
    periodStart_ = now;
}

}  // namespace gs
