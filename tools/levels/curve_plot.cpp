/*
 * Draws win rates as SVG text, in two panels stacked in one fixed 1000 by 600 view. CurvePlot
 * writes the frame and calls Panel twice, and Panel stretches its rows over the same width
 * whatever their number. Everything goes to one stream, so what is written later, such as the
 * dots, lies over the grid and the curve.
 */
#include "levels/curve_plot.h"

#include <sstream>

namespace roost {
namespace {

constexpr int kLeft = 60;
constexpr int kWidth = 900;
constexpr int kHeight = 220;
constexpr int kPanelPitch = 300;
constexpr int kTicks = 5;
constexpr std::size_t kOpeningLevels = 200;
constexpr int kLevelsAveraged = 50;

void Text(std::ostream& svg, int x, int y, const char* anchor, const std::string& text) {
  svg << "<text x='" << x << "' y='" << y << "' text-anchor='" << anchor << "'>" << text
      << "</text>\n";
}

void Panel(std::ostream& svg, int top, const char* title, std::span<const ProvedLevel> rows,
           int averaged) {
  const int count = static_cast<int>(rows.size());
  // There must be at least one row, as this divides by their count. Multiplying first keeps the
  // precision: level 50 of 200 lands at 60 + 45000 / 200 = 285.
  const auto x = [&](int level) { return kLeft + level * kWidth / count; };
  // SVG's y grows downwards, so a rate of 1 lies at `top` and a rate of 0 kHeight below it.
  const auto y = [&](double rate) { return top + static_cast<int>((1 - rate) * kHeight); };

  Text(svg, kLeft, top - 14, "start", title);
  for (int tick = 0; tick <= kTicks; ++tick) {
    const int height = y(static_cast<double>(tick) / kTicks);
    const int level = count * tick / kTicks;
    svg << "<path d='M" << kLeft << ' ' << height << 'h' << kWidth << "' stroke='#ddd'/>\n";
    Text(svg, kLeft - 8, height + 5, "end", std::to_string(100 * tick / kTicks) + "%");
    Text(svg, x(level), y(0) + 22, "middle", std::to_string(level));
  }

  svg << "<polyline fill='none' stroke='#2f7fc1' stroke-width='1.5' points='";
  // A last group that is not full is left out. A point stands at the middle of its group: levels 1
  // to 50 at 26, a single level at its own number.
  for (int first = 0; first + averaged <= count; first += averaged) {
    double sum = 0;
    for (const ProvedLevel& row : rows.subspan(first, averaged)) sum += row.winRate;
    svg << x(first + 1 + averaged / 2) << ',' << y(sum / averaged) << ' ';
  }
  svg << "'/>\n";

  if (averaged > 1) return;
  for (const ProvedLevel& row : rows) {
    const TAGLEVEL tag = row.level.DifficultyTag();
    if (tag == TAGLEVEL::NONE) continue;
    svg << "<circle r='4' cx='" << x(row.level.level) << "' cy='" << y(row.winRate) << "' fill='"
        << (tag == TAGLEVEL::HARD ? "#f08a24" : "#c0202f") << "'/>\n";
  }
}

}  // namespace

std::string CurvePlot(std::span<const ProvedLevel> rows) {
  std::ostringstream svg;
  svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1000 600' font-size='15' "
         "font-family='sans-serif'>\n<rect width='1000' height='600' fill='#fff'/>\n";
  // The minimum is needed because first() must not ask for more rows than there are.
  Panel(svg, 40, "The simple player's win rate by level (orange: hard, red: super hard)",
        rows.first(std::min(kOpeningLevels, rows.size())), 1);
  Panel(svg, 40 + kPanelPitch, "All levels, averaged by fifties", rows, kLevelsAveraged);
  svg << "</svg>\n";
  return svg.str();
}

}  // namespace roost
