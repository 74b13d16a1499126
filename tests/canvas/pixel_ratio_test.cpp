// Layers drawn at a device pixel ratio above 1: everything is rasterised at
// device resolution, the fast paths (solid lines, stamps) giving the pixels
// the painter itself gives on an image of that ratio.
#include "canvas/pixel_ratio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "canvas/image_canvas.h"
#include "pixel_rgb.h"

namespace {

// A white image of the canvas's device size and ratio with a painter set up
// as the canvas sets up its own.
struct PainterReference {
  QImage image;
  QPainter painter;
  PainterReference(int width, int height, double ratio)
      : image(DeviceSide(width, ratio), DeviceSide(height, ratio), QImage::Format_RGB32) {
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
  }
  void CosmeticPen(Color c) {
    QPen pen(ToQColor(c), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    painter.setPen(pen);
  }
  QImage Done() {
    painter.end();
    return image;
  }
};

struct Ratio2Canvas : ::testing::Test {
  static constexpr double kRatio = 2.0;
  ImageCanvas canvas{40, 30, kRatio};
  void SetUp() override {
    canvas.SetBrushColor(kWhiteT);
    canvas.FillRect({0, 0, 40, 30});
  }
  QImage Pixels() const { return canvas.Snapshot(); }
};

TEST(LayerPixelRatio, KeepsSaneRatiosAndBoundsTheRest) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double wanted;
    int width, height;
    double ratio;
  };
  const Case cases[] = {
      {1.0, 872, 778, 1.0},  {2.0, 872, 778, 2.0},  {1.5, 872, 778, 1.5},  {0.5, 872, 778, 0.5},
      {100, 872, 778, 8.0},  {nan, 872, 778, 1.0},  {inf, 872, 778, 1.0},  {0.0, 872, 778, 1.0},
      {-2.0, 872, 778, 1.0}, {2.0, 16384, 10, 1.0}, {4.0, 8192, 100, 2.0}, {1.0, 40000, 40000, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayerPixelRatio(c.wanted, c.width, c.height), c.ratio)
        << c.wanted << " for " << c.width << "x" << c.height;
  }
}

TEST(ImageCanvasRatio, ImageHoldsTheDevicePixels) {
  const ImageCanvas two(872, 778, 2.0);
  EXPECT_EQ(two.Image().size(), QSize(1744, 1556));
  EXPECT_EQ(two.Image().devicePixelRatio(), 2.0);
  EXPECT_EQ(two.Width(), 872);
  EXPECT_EQ(two.Height(), 778);
  const ImageCanvas oneAndAHalf(873, 779, 1.5);  // sides rounded up to cover the area
  EXPECT_EQ(oneAndAHalf.Image().size(), QSize(1310, 1169));
  const ImageCanvas one(872, 778);
  EXPECT_EQ(one.Image().size(), QSize(872, 778));
  EXPECT_EQ(one.Image().devicePixelRatio(), 1.0);
}

// A line at ratio 2 is the thin line between the doubled end points, one
// device pixel wide: the 1x line drawn on a surface twice the size, not a
// 2x blow-up of the 1x line.
TEST(ImageCanvasRatio, SolidLinesAreOneDevicePixelWide) {
  const QPoint ends[][2] = {
      {{2, 3}, {37, 11}},  {{37, 28}, {3, 1}},    {{20, 2}, {23, 27}},  {{5, 25}, {30, 25}},
      {{30, 5}, {30, 20}}, {{-10, -7}, {50, 40}}, {{12, 12}, {13, 13}}, {{35, 2}, {4, 20}},
  };
  const auto line = [](ImageCanvas& canvas, QPoint from, QPoint to) {
    canvas.SetBrushColor(kWhiteT);
    canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
    canvas.SetPenColor(kRedT);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    return canvas.Snapshot();
  };
  for (const auto& e : ends) {
    ImageCanvas two(40, 30, 2.0);
    ImageCanvas doubled(80, 60);
    ImageCanvas one(40, 30);
    QImage expected = line(doubled, e[0] * 2, e[1] * 2);
    expected.setDevicePixelRatio(2.0);
    EXPECT_EQ(line(two, e[0], e[1]), expected)
        << e[0].x() << "," << e[0].y() << " to " << e[1].x() << "," << e[1].y();
    if (e[0].x() != e[1].x() && e[0].y() != e[1].y()) {
      QImage blownUp = line(one, e[0], e[1]).scaled(80, 60);
      blownUp.setDevicePixelRatio(2.0);
      EXPECT_NE(line(two, e[0], e[1]), blownUp);
    }
  }
}

TEST_F(Ratio2Canvas, StampedMarkersAndLabelsAreThePaintersAtDeviceResolution) {
  PainterReference ref(40, 30, kRatio);
  ref.CosmeticPen(kBlackT);
  ref.painter.setBrush(ToQColor(kRedT));
  ref.painter.drawEllipse(EllipseRect(2, 2, 7, 7, kRatio));
  ref.painter.drawEllipse(EllipseRect(-3, 20, 8, 8, kRatio));
  ref.painter.drawEllipse(EllipseRect(30, 2, 9, 9, kRatio));
  ref.painter.setFont(LabelFont(11));
  ref.painter.setPen(ToQColor(kRedT));
  ref.painter.drawText(QPoint(8, 12 + QFontMetrics(LabelFont(11)).ascent()),
                       QStringLiteral("Юпитер"));

  canvas.SetPenColor(kBlackT);
  canvas.SetBrushColor(kRedT);
  canvas.Ellipse(2, 2, 9, 9);
  canvas.Ellipse(-3, 20, 5, 28);
  canvas.Ellipse(30, 2, 39, 11);
  canvas.SetFont(8, kRedT);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(8, 12, "Юпитер");
  EXPECT_EQ(Pixels(), ref.Done());
}

// An ellipse's box x1 <= x < x2 covers device pixels 2 x1 <= x < 2 x2: the
// stamped markers and the painter's large ellipses alike.
TEST_F(Ratio2Canvas, EllipsesFillTheirBoxInDevicePixels) {
  struct Case {
    Rect box;
    bool stamped;
  };
  // Boxes wider than kMaxStampedEllipse go to the painter.
  for (const Case& c : {Case{{3, 4, 10, 11}, true}, Case{{1, 2, 39, 29}, false}}) {
    SetUp();
    canvas.SetPenColor(kBlackT);
    canvas.SetBrushColor(kRedT);
    canvas.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(PaintedBox(Pixels(), Rgb(kWhiteT)),
              QRect(QPoint(2 * c.box.left, 2 * c.box.top),
                    QPoint(2 * c.box.right - 1, 2 * c.box.bottom - 1)))
        << (c.stamped ? "stamped" : "painted");
  }
}

// Dots stay three logical pixels long: six device pixels at ratio 2.
TEST(ImageCanvasRatio, DotsKeepTheirLogicalLength) {
  for (double ratio : {1.0, 2.0}) {
    ImageCanvas canvas(60, 5, ratio);
    canvas.SetBrushColor(kBlackT);
    canvas.FillRect({0, 0, 60, 5});
    canvas.SetPenColor(kRedT);
    canvas.SetPenStyle(PenStyle::Dotted);
    canvas.MoveTo(0, 2);
    canvas.LineTo(60, 2);
    const QImage image = canvas.Snapshot();
    const int y = static_cast<int>(2 * ratio);
    int firstRun = 0;
    while (firstRun < image.width() && image.pixel(firstRun, y) == Rgb(kRedT)) ++firstRun;
    EXPECT_EQ(firstRun, static_cast<int>(3 * ratio)) << "ratio " << ratio;
  }
}

TEST(ImageCanvasRatio, CopyRectCopiesLogicalRectangles) {
  ImageCanvas source(40, 30, 2.0);
  source.SetBrushColor(kRedT);
  source.FillRect({0, 0, 40, 30});
  source.SetBrushColor(kBlackT);
  source.FillRect({10, 10, 12, 12});
  ImageCanvas whole(40, 30, 2.0);
  whole.CopyRect({0, 0, 40, 30}, source, {0, 0, 40, 30});
  EXPECT_EQ(whole.Snapshot(), source.Snapshot());

  ImageCanvas part(40, 30, 2.0);
  part.SetBrushColor(kWhiteT);
  part.FillRect({0, 0, 40, 30});
  part.CopyRect({0, 0, 4, 4}, source, {9, 9, 13, 13});  // the black square and its rim
  EXPECT_EQ(PaintedBox(part.Snapshot(), Rgb(kWhiteT)), QRect(0, 0, 8, 8));
  EXPECT_EQ(part.Snapshot().pixel(2, 2), Rgb(kBlackT));
  EXPECT_EQ(part.Snapshot().pixel(1, 1), Rgb(kRedT));
}

// Coordinates far outside the surface at a ratio are clipped, not wrapped.
TEST(ImageCanvasRatio, DrawingFarOutsideIsClipped) {
  ImageCanvas canvas(40, 30, 8.0);
  canvas.SetBrushColor(kWhiteT);
  canvas.FillRect({0, 0, 40, 30});
  canvas.SetPenColor(kRedT);
  canvas.MoveTo(-2000000000, -1500000000);
  canvas.LineTo(2000000000, 1500000000);
  canvas.SetBrushColor(kRedT);
  canvas.Ellipse(2000000000, 2000000000, 2000000007, 2000000007);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(-2000000000, 5, "Энке");
  const QImage image = canvas.Snapshot();
  EXPECT_EQ(image.pixel(20 * 8, 15 * 8), Rgb(kRedT));  // the diagonal crosses the surface
}

}  // namespace
