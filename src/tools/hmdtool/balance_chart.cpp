// The balance chart: axes with a grid, one line with markers per great king in
// his own colour (darkened when too light to see on white), and a legend.
#include "tools/hmdtool/balance_chart.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "scenario/file.h"

namespace {

constexpr int kWidth = 960, kHeight = 600;
constexpr double kLeft = 70, kTop = 60, kBottom = 60, kLegendWidth = 220;

void SetColour(cairo_t* cr, uint32_t rgb) {
  double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
  // A colour that would vanish on the white ground is darkened.
  const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
  if (luma > 0.75) {
    const double k = 0.75 / luma * 0.8;
    r *= k, g *= k, b *= k;
  }
  cairo_set_source_rgb(cr, r, g, b);
}

// A round step for the value axis: 1, 2 or 5 times a power of ten.
double NiceStep(double range, int ticks) {
  double raw = range / ticks;
  double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  cairo_move_to(cr, x - alignX * e.x_advance, y);
  cairo_show_text(cr, s.c_str());
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool DrawBalanceChart(const std::string& path, const std::string& title, const std::vector<uint32_t>& months,
                      const std::vector<ChartSeries>& series, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "IPAGothic", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  const double plotW = kWidth - kLeft - kLegendWidth - 30, plotH = kHeight - kTop - kBottom;
  double maxValue = 1;
  for (const ChartSeries& s : series)
    for (double v : s.values) maxValue = std::max(maxValue, v);
  const double step = NiceStep(maxValue, 6);
  const double top = std::ceil(maxValue / step) * step;
  const double lastMonth = months.empty() ? 1 : std::max<double>(months.back(), 1);
  auto X = [&](double m) { return kLeft + plotW * m / lastMonth; };
  auto Y = [&](double v) { return kTop + plotH * (1 - v / top); };

  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  Text(cr, kLeft, 32, title, 18, 0);

  // Grid and value axis.
  cairo_set_line_width(cr, 1);
  for (double v = 0; v <= top + step / 2; v += step) {
    cairo_set_source_rgb(cr, 0.88, 0.88, 0.9);
    cairo_move_to(cr, kLeft, std::round(Y(v)) + 0.5);
    cairo_line_to(cr, kLeft + plotW, std::round(Y(v)) + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    char label[32];
    std::snprintf(label, sizeof label, "%g", v);
    Text(cr, kLeft - 8, Y(v) + 5, label, 13, 1);
  }
  // Month axis: every row's month, thinned out to at most about 12 labels.
  const size_t every = std::max<size_t>(1, (months.size() + 11) / 12);
  for (size_t i = 0; i < months.size(); ++i) {
    const double x = std::round(X(months[i])) + 0.5;
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
    cairo_move_to(cr, x, kTop);
    cairo_line_to(cr, x, kTop + plotH);
    cairo_stroke(cr);
    if (i % every) continue;
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    Text(cr, x, kTop + plotH + 20, std::to_string(months[i]), 13, 0.5);
  }
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_rectangle(cr, kLeft + 0.5, kTop + 0.5, plotW, plotH);
  cairo_stroke(cr);
  Text(cr, kLeft + plotW / 2, kHeight - 16, "month", 14, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 22, kTop + plotH / 2);
  cairo_rotate(cr, -M_PI / 2);
  Text(cr, 0, 0, "countries held (median)", 14, 0.5);
  cairo_restore(cr);

  // One line per great king, and his entry in the legend.
  double legendY = kTop + 10;
  for (const ChartSeries& s : series) {
    SetColour(cr, s.colour);
    cairo_set_line_width(cr, 2.5);
    bool drawing = false;
    for (size_t i = 0; i < s.values.size() && i < months.size(); ++i) {
      if (s.values[i] < 0) {
        drawing = false;
        continue;
      }
      if (drawing)
        cairo_line_to(cr, X(months[i]), Y(s.values[i]));
      else
        cairo_move_to(cr, X(months[i]), Y(s.values[i]));
      drawing = true;
    }
    cairo_stroke(cr);
    for (size_t i = 0; i < s.values.size() && i < months.size(); ++i) {
      if (s.values[i] < 0) continue;
      cairo_arc(cr, X(months[i]), Y(s.values[i]), 3.2, 0, 2 * M_PI);
      cairo_fill(cr);
    }
    if (legendY < kHeight - 20) {
      const double lx = kWidth - kLegendWidth;
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, lx, legendY - 5);
      cairo_line_to(cr, lx + 26, legendY - 5);
      cairo_stroke(cr);
      cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
      Text(cr, lx + 34, legendY, s.label, 14, 0);
      legendY += 24;
    }
  }

  cairo_destroy(cr);
  std::string png;
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, Append, &png);
  cairo_surface_destroy(surface);
  // The font caches go with the chart (the tool draws nothing else), so that
  // nothing of cairo's or fontconfig's is left when the process ends.
  cairo_debug_reset_static_data();
  FcFini();
  if (status != CAIRO_STATUS_SUCCESS) {
    *error = cairo_status_to_string(status);
    return false;
  }
  if (!WriteWholeFile(path.c_str(), png.data(), png.size())) {
    *error = "the file cannot be written";
    return false;
  }
  return true;
}
