/*
 * Turns a list of level measures into three texts: CSV rows, an SVG line chart and a Markdown
 * table of averages. The functions share no state and write no files; each walks the same vector
 * and returns a string. A level's number is its place in the vector plus one, so the caller must
 * pass the measures in play order. The dead-end share is a fraction from the measure, kept as such
 * in the CSV and shown as a percentage in the other two.
 */
#include "tools/parking_levels/CurvePlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace mm {

std::string CurveTable(const std::vector<LevelMeasure>& curve) {
    std::string text =
        "level,cars,fewest_swipes,repositioning_swipes,dependency_depth,positions,dead_end_share\n";
    for (size_t i = 0; i < curve.size(); ++i) {
        const LevelMeasure& m = curve[i];
        text += fmt::format("{},{},{},{},{},{},{:.4f}\n", i + 1, m.cars, m.minimumSwipes,
                            m.repositioningSwipes, m.dependencyDepth, m.positions, m.deadEndShare);
    }
    return text;
}

std::string CurvePlot(const std::vector<LevelMeasure>& curve) {
    constexpr double kWidth = 900, kHeight = 420, kLeft = 50, kRight = 60, kTop = 40, kBottom = 40;
    // The left axis ends at the largest swipe count, at least 10, rounded up to a multiple of 5:
    // 23 becomes 27 / 5 * 5 = 25, and 25 stays 25. MeasureLevel takes repositioning swipes as
    // swipes minus cars, so while neither part is negative those two lines fit under the same top.
    int highest = 10;
    for (const LevelMeasure& m : curve) highest = std::max(highest, m.minimumSwipes);
    highest = (highest + 4) / 5 * 5;
    const double plotWidth = kWidth - kLeft - kRight, plotHeight = kHeight - kTop - kBottom;
    // The number of gaps between points, not of points. Raising the size to 2 first keeps it at 1
    // or more, so a curve of one level does not divide by zero and an empty one does not wrap
    // around in the unsigned subtraction.
    const double count = static_cast<double>(std::max<size_t>(curve.size(), 2) - 1);
    auto x = [&](size_t i) { return kLeft + plotWidth * static_cast<double>(i) / count; };
    // SVG counts y downwards, so the share is flipped: with a top of 25, value 0 lands at 380, 5
    // at 312 and 25 at 40.
    auto y = [&](double value, double top) { return kTop + plotHeight * (1 - value / top); };
    auto line = [&](const char* colour, const std::function<double(const LevelMeasure&)>& value, double top) {
        std::string points;
        for (size_t i = 0; i < curve.size(); ++i)
            points += fmt::format("{:.1f},{:.1f} ", x(i), y(value(curve[i]), top));
        return fmt::format("<polyline fill=\"none\" stroke=\"{}\" stroke-width=\"1.5\" points=\"{}\"/>\n",
                           colour, points);
    };
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n",
        kWidth, kHeight);
    svg += fmt::format(
        "<text x=\"{}\" y=\"22\" font-size=\"15\">Parking levels in play order: measured difficulty</text>\n",
        kLeft);
    // The top is a multiple of 5, so the last gridline falls exactly on the upper edge of the
    // plot.
    for (int tick = 0; tick <= highest; tick += 5) {
        svg += fmt::format("<line x1=\"{0}\" x2=\"{1}\" y1=\"{2:.1f}\" y2=\"{2:.1f}\" stroke=\"#ddd\"/>\n",
                           kLeft, kWidth - kRight, y(tick, highest));
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" text-anchor=\"end\">{}</text>\n", kLeft - 6,
                           y(tick, highest) + 4, tick);
        // The right axis reuses the gridlines as percentages of the top. Multiplying before the
        // integer division matters: tick 5 of 25 gives 20, while 5 / 25 would give 0. Fractions
        // are cut off, so 5 of 15 reads 33%.
        svg += fmt::format("<text x=\"{}\" y=\"{:.1f}\" fill=\"#b33\">{}%</text>\n", kWidth - kRight + 6,
                           y(tick, highest) + 4, tick * 100 / highest);
    }
    for (size_t i = 0; i < curve.size(); i += 20)
        svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x(i),
                           kHeight - kBottom + 16, i + 1);
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">level</text>\n", kLeft + plotWidth / 2,
                       kHeight - 6);
    const double top = highest;
    svg += line(
        "#2a6fdb", [](const LevelMeasure& m) { return m.minimumSwipes; }, top);
    svg += line(
        "#888", [](const LevelMeasure& m) { return m.cars; }, top);
    svg += line(
        "#1b9e4b", [](const LevelMeasure& m) { return m.repositioningSwipes; }, top);
    // The share is stretched to the left axis so that it reads correctly against the percentages
    // on the right: 0.4 with a top of 25 is drawn at height 10, the line labelled 40%.
    svg += line(
        "#b33", [&](const LevelMeasure& m) { return m.deadEndShare * top; }, top);
    const std::pair<const char*, const char*> legend[] = {{"#2a6fdb", "fewest swipes"},
                                                          {"#888", "cars"},
                                                          {"#1b9e4b", "repositioning swipes"},
                                                          {"#b33", "dead-end positions (right axis)"}};
    double at = kLeft + 10;
    for (const auto& [colour, name] : legend) {
        svg += fmt::format("<rect x=\"{:.0f}\" y=\"{}\" width=\"14\" height=\"4\" fill=\"{}\"/>", at,
                           kTop + 6, colour);
        svg += fmt::format("<text x=\"{:.0f}\" y=\"{}\">{}</text>\n", at + 18, kTop + 12, name);
        // Text width is only estimated, at 7 units a character, with 40 more for the swatch and
        // the gap. The 4 letters of "cars" move the next entry on by 68.
        at += 40 + 7.0 * static_cast<double>(std::string_view(name).size());
    }
    svg += "</svg>\n";
    return svg;
}

// Averages the levels in bands of bandSize, which must be at least 1 or the loop would not
// advance. An empty curve gives just the table's head.
std::string CurveBands(const std::vector<LevelMeasure>& curve, int bandSize) {
    std::string text =
        "| levels | cars | fewest swipes | repositioning swipes (max) | levels needing them | depth | "
        "dead-end share | levels with dead ends |\n|---|---|---|---|---|---|---|---|\n";
    for (size_t first = 0; first < curve.size(); first += static_cast<size_t>(bandSize)) {
        // The last band may be short: 45 levels in bands of 20 end with 41–45, averaged over 5.
        // The exclusive end index is also the 1-based number of the band's last level, so it is
        // printed without adding one.
        const size_t last = std::min(curve.size(), first + static_cast<size_t>(bandSize));
        double cars = 0, swipes = 0, extra = 0, depth = 0, dead = 0;
        int maxExtra = 0, needing = 0, trapped = 0;
        for (size_t i = first; i < last; ++i) {
            const LevelMeasure& m = curve[i];
            cars += m.cars;
            swipes += m.minimumSwipes;
            extra += m.repositioningSwipes;
            depth += m.dependencyDepth;
            dead += m.deadEndShare;
            maxExtra = std::max(maxExtra, m.repositioningSwipes);
            needing += m.repositioningSwipes > 0;
            trapped += m.deadEndShare > 0;
        }
        const double n = static_cast<double>(last - first);
        text += fmt::format("| {}–{} | {:.1f} | {:.1f} | {:.1f} ({}) | {} | {:.1f} | {:.1f}% | {} |\n",
                            first + 1, last, cars / n, swipes / n, extra / n, maxExtra, needing, depth / n,
                            100 * dead / n, trapped);
    }
    return text;
}

}  // namespace mm
