// The window at 1, 1.5 and 2 times: its size, the drawn screen without
// smoothing, the controls and their fonts, and every mouse position mapped
// back to the screen's own pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "base/input.h"
#include "gfx/surface.h"
#include "platform/qt/qt_backend.h"
#include "platform/surface.h"

namespace {

TEST(WindowScaleChoice, TheLargestThatFitsAndF11Steps) {
  struct Case {
    int availableWidth, availableHeight;
    double largest;
    double after1, after15, after2;  // what F11 steps to from each scale
  };
  const Case cases[] = {
      {1024, 768, 1, 1, 1, 1},       // a small screen: 1x only
      {1366, 728, 1, 1, 1, 1},       // 1.5x is 1200 wide but 900 high
      {1920, 1040, 1.5, 1.5, 1, 1},  // full HD less a panel
      {1920, 964, 1.5, 1.5, 1, 1},   // 900 and the frame's room just fit
      {1920, 963, 1, 1, 1, 1},       // one pixel short
      {2560, 1400, 2, 1.5, 2, 1},    // 1600 x 1200 and the frame
      {3840, 2100, 2, 1.5, 2, 1},    // 4K
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.availableWidth << "x" << c.availableHeight);
    EXPECT_EQ(LargestFittingScale(800, 600, c.availableWidth, c.availableHeight), c.largest);
    EXPECT_EQ(NextWindowScale(1, 800, 600, c.availableWidth, c.availableHeight), c.after1);
    EXPECT_EQ(NextWindowScale(1.5, 800, 600, c.availableWidth, c.availableHeight), c.after15);
    EXPECT_EQ(NextWindowScale(2, 800, 600, c.availableWidth, c.availableHeight), c.after2);
  }
}

class WindowScaleTest : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    SetPlatformBackend(&backend);
    ASSERT_TRUE(backend.CreateMainWindow("WND_MAIN", "title", 0, 800, 600, -1, -1));
    backend.SetWindowScale(GetParam());
    ResetInput();
    ASSERT_EQ(CreateSurface(&back, 800, 600, 24), 1);
  }
  void TearDown() override {
    backend.DestroyMainWindow();
    SetPlatformBackend(nullptr);
    DestroySurface(&back);
  }
  int At(int v) const { return static_cast<int>(std::lround(v * GetParam())); }
  QtBackend backend;
  Surface back;
};

TEST_P(WindowScaleTest, TheWindowIsTheScreenTimesTheScale) {
  QWidget* w = backend.Window();
  EXPECT_EQ(w->size(), QSize(At(800), At(600)));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(backend.WindowScale(), GetParam());
}

TEST_P(WindowScaleTest, TheScreenIsDrawnWithoutSmoothing) {
  // One-pixel checks of black and white, a red pixel and a blue line.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      uint8_t* p = PixelAt(&back, x, y);
      uint8_t v = ((x + y) & 1) ? 0xFF : 0x00;
      p[0] = p[1] = p[2] = v;
    }
  DrawShape(&back, 101, 51, 101, 51, 0xFF0000, kShapeFill);
  DrawShape(&back, 0, 599, 799, 599, 0x0000FF, kShapeFill);
  backend.Present(back, 0, 0, 799, 599);
  QImage shown = backend.Window()->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(At(800), At(600)));
  // Every window pixel is the screen pixel under it: only the three colours,
  // never a blend of them.
  QSet<QRgb> colours;
  for (int y = 0; y < shown.height(); ++y) {
    auto* row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    for (int x = 0; x < shown.width(); ++x) colours.insert(row[x] & 0xFFFFFF);
  }
  EXPECT_EQ(colours, (QSet<QRgb>{0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF}));
  // The window paints into its own pixels (the backing store the window
  // system is given) the same picture, also where a later present changes a part.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(backend.Window()));
  backend.Present(back, 0, 0, 799, 599);
  DrawShape(&back, 300, 200, 340, 230, 0x00FF00, kShapeFill);
  backend.Present(back, 300, 200, 340, 230);
  QImage own = QGuiApplication::primaryScreen()->grabWindow(backend.Window()->winId()).toImage();
  QImage drawn = backend.Window()->grab().toImage();
  ASSERT_EQ(own.size(), drawn.size());
  EXPECT_EQ(own.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(own.pixel(At(320), At(215)) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(own.pixel(At(299), At(215)) & 0xFFFFFF, ReadPixel(&back, 299, 215));
  // Each window pixel shows the screen pixel that a click there reports.
  for (int wy : {0, 1, 2, 3, 76, 77, 78, At(600) - 1})
    for (int wx : {0, 1, 2, 3, 151, 152, 153, At(800) - 1}) {
      QTest::mousePress(backend.Window(), Qt::LeftButton, {}, QPoint(wx, wy));
      IntPoint p = ClickPos;
      QTest::mouseRelease(backend.Window(), Qt::LeftButton, {}, QPoint(wx, wy));
      ASSERT_GE(p.x, 0);
      ASSERT_LT(p.x, 800);
      ASSERT_LT(p.y, 600);
      uint32_t expected = ReadPixel(&back, p.x, p.y);
      EXPECT_EQ(shown.pixel(wx, wy) & 0xFFFFFF, expected) << wx << "," << wy << " -> " << p.x << "," << p.y;
    }
  // The red pixel: its window pixels, and clicks on them land on it.
  QRect red(QPoint(At(101), At(51)), QPoint(At(102) - 1, At(52) - 1));
  for (int y = red.top(); y <= red.bottom(); ++y)
    for (int x = red.left(); x <= red.right(); ++x) {
      EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
      QTest::mouseMove(backend.Window(), QPoint(x, y));
      EXPECT_EQ(MousePos.x, 101);
      EXPECT_EQ(MousePos.y, 51);
    }
  EXPECT_NE(shown.pixel(red.right() + 1, red.top()) & 0xFFFFFF, 0xFF0000u);
}

TEST_P(WindowScaleTest, ControlsAndTheirFontsAreScaledAndFollowAChange) {
  ControlHandle button = backend.CreateControl(ControlKind::PushButton, 0x3000, 30, 80, 200, 30, "Start", false, true);
  ControlHandle list = backend.CreateControl(ControlKind::ListView, 0x1000, 10, 300, 400, 200, "", false, false);
  backend.ListInsertColumn(list, 0, "A", 120);
  backend.ListInsertRow(list, 0);
  ControlHandle radio = backend.CreateControl(ControlKind::RadioButton, 0x3010, 30, 120, 100, 20, "R", true, false);
  QWidget* r = backend.Widget(radio);
  auto indicator = [r] { return r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, r); };
  int indicatorAtScale = indicator();
  QWidget* b = backend.Widget(button);
  auto* table = qobject_cast<QTableWidget*>(backend.Widget(list));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(b->geometry(), QRect(At(30), At(80), At(230) - At(30), At(110) - At(80)));
  EXPECT_EQ(QFontInfo(b->font()).pixelSize(), At(14));
  EXPECT_EQ(table->columnWidth(0), At(120));
  // The click on a scaled button still reports its id.
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(PressedButton, 0u);

  // Back to 1x while the controls are there.
  backend.SetWindowScale(1);
  EXPECT_EQ(backend.Window()->size(), QSize(800, 600));
  EXPECT_EQ(b->geometry(), QRect(30, 80, 200, 30));
  EXPECT_EQ(QFontInfo(b->font()).pixelSize(), 14);
  EXPECT_EQ(table->columnWidth(0), 120);
  EXPECT_EQ(table->geometry(), QRect(10, 300, 400, 200));
  // The radio button's round mark grows with the scale too.
  EXPECT_EQ(r->geometry(), QRect(30, 120, 100, 20));
  EXPECT_EQ(indicatorAtScale, static_cast<int>(std::lround(indicator() * GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTest, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return info.param == 1 ? "Times1" : info.param == 1.5 ? "Times1_5" : "Times2";
                         });

}  // namespace
