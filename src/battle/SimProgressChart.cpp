/*
 * Writes the whole chart as SVG text to a stream, in pixels counted from the top left corner.
 * MakeAxes first scans the log for its largest values and fixes the scales; the frame, the curves
 * and the clear lines then share that one Axes value, so they agree on positions. SVG paints in
 * the order of writing, so the background and grid come first and the legend last. An empty log
 * still gives a frame with ticks and a legend.
 */
#include "battle/SimProgressChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace gs {
namespace {

constexpr double kWidth = 900, kHeight = 500;
constexpr double kLeft = 70, kRight = 80, kTop = 40, kBottom = 55;
// The margins leave a plot of 750 by 405, from x 70 to 820 and from y 40 to 445.
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;
constexpr int kTargetTicks = 6;

constexpr const char* kFloorColour = "#1f77b4";
constexpr const char* kLevelColour = "#2ca02c";
constexpr const char* kGoldColour = "#e6801a";
constexpr const char* kClearColour = "#888888";

// A round tick step (1, 2 or 5 times a power of ten) giving about kTargetTicks ticks over `span`.
double TickStep(double span) {
    // A span of 45 gives raw 7.5 and power 1; 1, 2 and 5 are all too small, so the step is 10.
    // Spans below 1 count as 1, which keeps the logarithm finite when the span is 0.
    const double raw = std::max(span, 1.0) / kTargetTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) return factor * power;
    }
    return 10 * power;
}

// Upper end of an axis: `top` rounded up to a whole tick step (at least one step).
double AxisEnd(double top, double step) { return std::max(step, std::ceil(top / step) * step); }

// The scales of the three axes and the mapping from values to pixels. The ends and goldDecades are
// divisors and must stay above zero; MakeAxes sees to it by giving each axis at least one step or
// decade.
struct Axes {
    double minutesEnd = 1, minutesStep = 1;
    double leftEnd = 1, leftStep = 1;
    int goldDecades = 1;  // the right axis runs from 10^0 to 10^goldDecades

    double X(double minutes) const { return kLeft + minutes / minutesEnd * kPlotWidth; }
    // SVG's y grows downwards, hence the subtraction from 1: with leftEnd 50, the value 25 lands
    // at 242.5 and 0 on the bottom edge at 445.
    double YLeft(double value) const { return kTop + kPlotHeight * (1 - value / leftEnd); }
    double YGold(double gold) const {
        // Gold below 1 has no place on the log axis and is drawn on its bottom edge.
        const double decades = std::log10(std::max(gold, 1.0));
        return kTop + kPlotHeight * (1 - decades / goldDecades);
    }
};

Axes MakeAxes(const SimProgressLog& log) {
    double minutes = 0, left = 0, gold = 1;
    for (const SimSample& sample : log) {
        minutes = std::max(minutes, sample.minutes);
        // Floor and mean level share the left axis, so the larger of the two sets its end.
        left = std::max({left, static_cast<double>(sample.floor), sample.MeanOwnedLevel()});
        gold = std::max(gold, sample.gold);
    }
    Axes axes;
    axes.minutesStep = TickStep(minutes);
    axes.minutesEnd = AxisEnd(minutes, axes.minutesStep);
    axes.leftStep = TickStep(left);
    axes.leftEnd = AxisEnd(left, axes.leftStep);
    // A tiny tolerance keeps an exact power of ten (10^7) from opening a decade of its own.
    axes.goldDecades = std::max(1, static_cast<int>(std::ceil(std::log10(gold) - 1e-9)));
    return axes;
}

// The text in extra is put straight after the last attribute, so it has to begin with a space.
void Line(std::ostream& out, double x1, double y1, double x2, double y2, const char* colour,
          const char* extra = "") {
    out << fmt::format(R"(<line x1="{:.1f}" y1="{:.1f}" x2="{:.1f}" y2="{:.1f}" stroke="{}"{}/>)"
                       "\n",
                       x1, y1, x2, y2, colour, extra);
}

void Text(std::ostream& out, double x, double y, const char* anchor, const std::string& text,
          const char* extra = "") {
    out << fmt::format(R"(<text x="{:.1f}" y="{:.1f}" text-anchor="{}"{}>{}</text>)"
                       "\n",
                       x, y, anchor, extra, text);
}

// Text for a tick of the gold axis: 1, 10, 100, 1K … 100K, then 1e6 and up.
std::string GoldTick(int decade) {
    static const char* const kSmall[] = {"1", "10", "100", "1K", "10K", "100K"};
    if (decade < 6) return kSmall[decade];
    return fmt::format("1e{}", decade);
}

void DrawFrame(std::ostream& out, const Axes& axes) {
    const double bottom = kTop + kPlotHeight, right = kLeft + kPlotWidth;
    // Adding a step such as 0.2 again and again can drift just past the end; the tolerance keeps
    // the last tick.
    for (double m = 0; m <= axes.minutesEnd + 1e-9; m += axes.minutesStep) {
        Line(out, axes.X(m), kTop, axes.X(m), bottom, "#eeeeee");
        Text(out, axes.X(m), bottom + 18, "middle", fmt::format("{:g}", m));
    }
    for (double v = 0; v <= axes.leftEnd + 1e-9; v += axes.leftStep) {
        Line(out, kLeft, axes.YLeft(v), right, axes.YLeft(v), "#eeeeee");
        Text(out, kLeft - 6, axes.YLeft(v) + 4, "end", fmt::format("{:g}", v));
    }
    // Above 12 decades every second tick is left out to keep the labels apart: 13 decades are
    // marked at 0, 2 and so on up to 12.
    const int goldStep = axes.goldDecades > 12 ? 2 : 1;
    for (int decade = 0; decade <= axes.goldDecades; decade += goldStep) {
        const double y = axes.YGold(std::pow(10.0, decade));
        Line(out, right, y, right + 5, y, kGoldColour);
        Text(out, right + 8, y + 4, "start", GoldTick(decade), R"( fill="#b35900")");
    }
    out << fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#333333"/>)"
        "\n",
        kLeft, kTop, kPlotWidth, kPlotHeight);
    Text(out, kLeft + kPlotWidth / 2, kHeight - 12, "middle", "simulated minutes");
    // The rotation centre is the text's own anchor point, so the label turns in place.
    Text(
        out, 16, kTop + kPlotHeight / 2, "middle", "floor, mean soldier level",
        fmt::format(R"svg( transform="rotate(-90 16 {:.1f})")svg", kTop + kPlotHeight / 2).c_str());
    Text(out, kWidth - 12, kTop + kPlotHeight / 2, "middle", "gold (log scale)",
         fmt::format(R"svg( transform="rotate(90 {:.1f} {:.1f})")svg", kWidth - 12,
                     kTop + kPlotHeight / 2)
             .c_str());
}

// One polyline per battle (a new tower starts again from its first floor).
void DrawSeries(std::ostream& out, const SimProgressLog& log, const Axes& axes, const char* colour,
                const std::function<double(const SimSample&)>& y) {
    std::string points;
    // Writes the points gathered so far as one line and empties them. Without points it writes
    // nothing, which covers an empty log.
    const auto flush = [&] {
        if (points.empty()) return;
        out << fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.8" points="{}"/>)"
                           "\n",
                           colour, points);
        points.clear();
    };
    int tower = log.empty() ? 0 : log.front().tower;
    for (const SimSample& sample : log) {
        // The flush comes before the point is added, so a new tower's first sample opens the next
        // line instead of being joined to the old one.
        if (sample.tower != tower) flush();
        tower = sample.tower;
        points += fmt::format("{}{:.1f},{:.1f}", points.empty() ? "" : " ", axes.X(sample.minutes),
                              y(sample));
    }
    flush();
}

void DrawClears(std::ostream& out, const SimProgressLog& log, const Axes& axes) {
    for (const SimSample& sample : log) {
        if (!sample.cleared) continue;
        const double x = axes.X(sample.minutes);
        Line(out, x, kTop, x, kTop + kPlotHeight, kClearColour, R"( stroke-dasharray="5,4")");
        // Rounding to whole seconds before splitting avoids a label such as 2:60: 2.999 minutes
        // become 180 seconds, shown as 3:00.
        const long long seconds = std::llround(sample.minutes * 60);
        Text(out, x - 4, kTop + 14, "end",
             fmt::format("tower {} clear {}:{:02d}", sample.tower, seconds / 60, seconds % 60),
             R"( fill="#555555")");
    }
}

void DrawLegend(std::ostream& out) {
    struct Entry {
        const char* colour;
        const char* name;
        const char* dash;
    };
    // The dash of the last entry repeats the one in DrawClears, so change both together.
    const Entry entries[] = {{kFloorColour, "reached floor", ""},
                             {kLevelColour, "mean soldier level", ""},
                             {kGoldColour, "gold (right axis)", ""},
                             {kClearColour, "clear", R"( stroke-dasharray="5,4")"}};
    const double x = kLeft + 12;
    double y = kTop + 30;
    // The box spans y 56 to 140 and the four baselines run from 70 to 127, 19 apart; a fifth entry
    // at 146 would need a taller box.
    out << fmt::format(
        R"(<rect x="{}" y="{}" width="170" height="84" fill="white" stroke="#cccccc"/>)"
        "\n",
        x - 6, y - 14);
    for (const Entry& entry : entries) {
        Line(out, x, y - 4, x + 24, y - 4, entry.colour,
             fmt::format(R"( stroke-width="2"{})", entry.dash).c_str());
        Text(out, x + 30, y, "start", entry.name);
        y += 19;
    }
}

}  // namespace

void WriteProgressSvg(const SimProgressLog& log, std::ostream& out) {
    const Axes axes = MakeAxes(log);
    out << fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif" font-size="12">)"
        "\n",
        kWidth, kHeight);
    out << R"(<rect width="100%" height="100%" fill="white"/>)"
        << "\n";
    Text(out, kWidth / 2, 22, "middle", "Simulated progress", R"( font-size="15")");
    DrawFrame(out, axes);
    DrawSeries(out, log, axes, kFloorColour,
               [&](const SimSample& s) { return axes.YLeft(s.floor); });
    DrawSeries(out, log, axes, kLevelColour,
               [&](const SimSample& s) { return axes.YLeft(s.MeanOwnedLevel()); });
    DrawSeries(out, log, axes, kGoldColour, [&](const SimSample& s) { return axes.YGold(s.gold); });
    DrawClears(out, log, axes);
    DrawLegend(out);
    out << "</svg>\n";
}

}  // namespace gs
