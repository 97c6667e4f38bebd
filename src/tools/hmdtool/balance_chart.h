// The line chart of hmdtool balance: the median countries each great king
// holds, month by month, drawn with cairo into a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ChartSeries {
  std::string label;           // UTF-8
  uint32_t colour;             // 0xRRGGBB (the great king's colour)
  std::vector<double> values;  // one per month; negative = no value
};

// Writes the chart to path (a temporary file renamed over it). false with the
// reason in *error when it cannot be drawn or written.
bool DrawBalanceChart(const std::string& path, const std::string& title, const std::vector<uint32_t>& months,
                      const std::vector<ChartSeries>& series, std::string* error);
