/*
 * Counts the levels of each difficulty per band and renders the counts as a Markdown table or a
 * stacked SVG chart. MeasureBands runs first; its bands hold everything the two renderers read.
 * Shares are taken against the band's number range, so a band's three counts have to add up to its
 * Count() for the bars to fill the plot.
 */
#include "tools/path_levels/DifficultyReport.h"

#include <fmt/format.h>

namespace mm {

std::vector<DifficultyBand> MeasureBands(const std::vector<PathDifficulty>& byLevel, int bandSize) {
    std::vector<DifficultyBand> bands;
    const int count = static_cast<int>(byLevel.size());
    for (int first = 1; first <= count; first += bandSize) {
        // The min keeps the last band on real levels: 95 levels in tens end with 91..95.
        DifficultyBand band{first, std::min(count, first + bandSize - 1)};
        // A last band shorter than half a band joins the one before it.
        if (count - band.last < bandSize / 2) band.last = count;
        for (int number = band.first; number <= band.last; ++number) {
            switch (byLevel[static_cast<size_t>(number - 1)]) {
                case PathDifficulty::Direct:
                    ++band.direct;
                    break;
                case PathDifficulty::Chosen:
                    ++band.chosen;
                    break;
                case PathDifficulty::Detour:
                    ++band.detour;
                    break;
            }
        }
        bands.push_back(band);
        // A widened band has used up the leftovers, so the loop must stop here. With 101 levels,
        // 91..100 grows to 91..101; without the break the next round would count level 101 again
        // in a band of its own.
        if (band.last == count) break;
    }
    return bands;
}

std::string BandTable(const std::vector<DifficultyBand>& bands) {
    std::string table = "| levels | direct | chosen | detour | detour share |\n|---|---|---|---|---|\n";
    for (const DifficultyBand& band : bands)
        table += fmt::format("| {}–{} | {} | {} | {} | {:.0f} % |\n", band.first, band.last, band.direct,
                             band.chosen, band.detour, 100.0 * band.detour / band.Count());
    return table;
}

std::string BandChartSvg(const std::vector<DifficultyBand>& bands) {
    constexpr int kWidth = 640, kHeight = 320, kLeft = 50, kBottom = 270, kTop = 30, kBarGap = 8;
    const int plotWidth = kWidth - kLeft - 20;
    // With ten bands, 570 / 10 - 8 gives bars 49 wide. The number of bands is a divisor, so at
    // least one is needed.
    const int barWidth = plotWidth / static_cast<int>(bands.size()) - kBarGap;
    const double plotHeight = kBottom - kTop;
    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"#ffffff\"/>\n"
        "<text x=\"{2}\" y=\"18\" font-size=\"14\">Path levels: how the routes must be planned, per band of "
        "levels</text>\n",
        kWidth, kHeight, kLeft);
    for (int percent = 0; percent <= 100; percent += 25) {
        const double y = kBottom - plotHeight * percent / 100;
        svg += fmt::format(
            "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#dddddd\"/>"
            "<text x=\"{3}\" y=\"{4:.1f}\" text-anchor=\"end\">{5} %</text>\n",
            kLeft, y, kWidth - 20, kLeft - 6, y + 4, percent);
    }
    std::string line;
    for (size_t i = 0; i < bands.size(); ++i) {
        const DifficultyBand& band = bands[i];
        const int x = kLeft + static_cast<int>(i) * (barWidth + kBarGap) + kBarGap / 2;
        // SVG y grows downwards, so the stack starts at the baseline and each part moves y up by
        // its height before its rectangle is drawn.
        double y = kBottom;
        const struct {
            int count;
            const char* color;
        } parts[] = {{band.direct, "#9ccf8a"}, {band.chosen, "#f2c14e"}, {band.detour, "#e0603a"}};
        for (const auto& part : parts) {
            const double height = plotHeight * part.count / band.Count();
            y -= height;
            svg += fmt::format("<rect x=\"{}\" y=\"{:.1f}\" width=\"{}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
                               x, y, barWidth, height, part.color);
        }
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}–{}</text>\n", x + barWidth / 2,
                           kBottom + 16, band.first, band.last);
        // The line measures the detour share from the baseline, while the detour bar hangs from
        // the top of the stack. For 3 detours in 10 levels the point is at 270 - 72 = 198, the bar
        // between 30 and 102.
        line += fmt::format("{}{},{:.1f}", line.empty() ? "" : " ", x + barWidth / 2,
                            kBottom - plotHeight * band.detour / band.Count());
    }
    // Drawn after the bars, since later SVG elements cover earlier ones.
    svg +=
        fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#7a1f0a\" stroke-width=\"2\"/>\n", line);
    svg += fmt::format(
        "<g transform=\"translate({},{})\">"
        "<rect width=\"12\" height=\"12\" fill=\"#9ccf8a\"/><text x=\"16\" y=\"11\">direct</text>"
        "<rect x=\"80\" width=\"12\" height=\"12\" fill=\"#f2c14e\"/><text x=\"96\" y=\"11\">chosen</text>"
        "<rect x=\"165\" width=\"12\" height=\"12\" fill=\"#e0603a\"/><text x=\"181\" y=\"11\">detour (line: "
        "share)</text></g>\n</svg>\n",
        kLeft, kBottom + 28);
    return svg;
}

}  // namespace mm
