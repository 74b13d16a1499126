#include "canvas/image_canvas.h"
#include "pixel_rgb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ImageCanvasTest : ::testing::Test {
  ImageCanvas canvas{40, 30};
  void SetUp() override {
    canvas.SetBrushColor(kWhiteT);
    canvas.FillRect({0, 0, 40, 30});
  }
  QImage Pixels() const { return canvas.Snapshot(); }
};

TEST_F(ImageCanvasTest, FillRectExcludesRightAndBottom) {
  canvas.SetBrushColor(kRedT);
  canvas.FillRect({2, 3, 5, 7});
  EXPECT_EQ(PaintedBox(Pixels(), Rgb(kWhiteT)), QRect(QPoint(2, 3), QPoint(4, 6)));
}

TEST_F(ImageCanvasTest, LineToLeavesItsEndPixelUnpainted) {
  canvas.SetPenColor(kRedT);
  canvas.MoveTo(1, 1);
  canvas.LineTo(6, 1);
  canvas.LineTo(6, 5);
  const QImage img = Pixels();
  for (int x = 1; x <= 6; ++x) EXPECT_EQ(img.pixel(x, 1), Rgb(kRedT)) << x;
  EXPECT_EQ(img.pixel(6, 5), Rgb(kWhiteT));
  EXPECT_EQ(img.pixel(6, 4), Rgb(kRedT));
  EXPECT_EQ(img.pixel(7, 1), Rgb(kWhiteT));
}

TEST_F(ImageCanvasTest, EllipseFillsTheBoxWithoutItsRightAndBottomEdges) {
  struct Case {
    Rect box;
  };
  const Case cases[] = {{{10, 5, 18, 13}}, {{3, 4, 12, 13}}, {{20, 10, 27, 17}}};
  for (const Case& c : cases) {
    SetUp();
    canvas.SetPenColor(kBlackT);
    canvas.SetBrushColor(kRedT);
    canvas.Ellipse(c.box.left, c.box.top, c.box.right, c.box.bottom);
    const QImage img = Pixels();
    EXPECT_EQ(PaintedBox(img, Rgb(kWhiteT)),
              QRect(QPoint(c.box.left, c.box.top), QPoint(c.box.right - 1, c.box.bottom - 1)));
    const int cx = (c.box.left + c.box.right - 1) / 2;
    const int cy = (c.box.top + c.box.bottom - 1) / 2;
    EXPECT_EQ(img.pixel(cx, cy), Rgb(kRedT));
  }
}

TEST_F(ImageCanvasTest, ClearBrushLeavesTheInsideAndDotGapsUntouched) {
  canvas.SetBrushColor(kBlackT);
  canvas.FillRect({0, 0, 40, 30});
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetPenColor(kRedT);
  canvas.SetPenStyle(PenStyle::Dotted);
  canvas.Ellipse(2, 2, 28, 28);
  const QImage img = Pixels();
  EXPECT_EQ(img.pixel(15, 15), Rgb(kBlackT));
  // Along the top of the circle some pixels are red, some stay black.
  int red = 0, black = 0;
  for (int x = 2; x < 28; ++x) {
    for (int y = 2; y < 6; ++y) (img.pixel(x, y) == Rgb(kRedT) ? red : black) += 1;
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(black, 0);
}

TEST_F(ImageCanvasTest, SettingABrushColourMakesAClearBrushSolid) {
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetBrushColor(kRedT);
  EXPECT_EQ(canvas.BrushStyleNow(), BrushStyle::Solid);
  canvas.FillRect({0, 0, 2, 2});
  EXPECT_EQ(Pixels().pixel(1, 1), Rgb(kRedT));
}

TEST_F(ImageCanvasTest, TextWithAClearBrushKeepsTheBackgroundBetweenLetters) {
  canvas.SetFont(8, kRedT);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(5, 10, "Энке");
  const QImage img = Pixels();
  const QRect box = PaintedBox(img, Rgb(kWhiteT));
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.left(), 5);
  EXPECT_GE(box.top(), 10);
  EXPECT_LE(box.bottom(), 10 + 14);
  // Crisp glyphs: every painted pixel is the font colour or the background.
  int background = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = img.pixel(x, y);
      EXPECT_TRUE(p == Rgb(kRedT) || p == Rgb(kWhiteT));
      background += p == Rgb(kWhiteT);
    }
  }
  EXPECT_GT(background, 0);
}

// Markers and labels are replayed from stamps; they must give exactly the
// pixels the painter itself gives.
TEST_F(ImageCanvasTest, StampedMarkersAndLabelsMatchThePainter) {
  QImage expected(40, 30, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter p(&expected);
    QPen pen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setBrush(ToQColor(kRedT));
    p.drawEllipse(QRect(QPoint(2, 2), QPoint(2 + 7 - 2, 2 + 7 - 2)));      // 7 x 7 at (2, 2)
    p.drawEllipse(QRect(QPoint(-3, 20), QPoint(-3 + 8 - 2, 20 + 8 - 2)));  // clipped 8 x 8
    p.drawEllipse(QRect(QPoint(30, 2), QPoint(30 + 9 - 2, 2 + 9 - 2)));    // 9 x 9
    p.setFont(LabelFont(11));
    p.setPen(ToQColor(kRedT));
    p.drawText(QPoint(8, 12 + QFontMetrics(LabelFont(11)).ascent()), QStringLiteral("Юпитер"));
  }
  canvas.SetPenColor(kBlackT);
  canvas.SetBrushColor(kRedT);
  canvas.Ellipse(2, 2, 9, 9);
  canvas.Ellipse(-3, 20, 5, 28);
  canvas.Ellipse(30, 2, 39, 11);
  canvas.SetFont(8, kRedT);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.TextOut(8, 12, "Юпитер");
  EXPECT_EQ(Pixels(), expected);
}

// Texts that change every frame (distances, dates) pass through the text
// cache by thousands; a text that recurs among them is measured and drawn
// as at first, whether it was kept or laid out again.
TEST_F(ImageCanvasTest, RecurringTextStaysTheSameAmongThousandsOfPassingOnes) {
  canvas.SetFont(8, kRedT);
  canvas.SetBrushStyle(BrushStyle::Clear);
  const TextSize size = canvas.MeasureText("Юпитер");
  canvas.TextOut(2, 2, "Юпитер");
  const QImage first = Pixels();
  for (int i = 0; i < 3000; ++i) {
    const std::string passing = std::to_string(i) + " AU";
    canvas.MeasureText(passing);
    if (i % 700 == 0) {
      canvas.SetBrushColor(kWhiteT);
      canvas.FillRect({0, 0, 40, 30});
      canvas.SetBrushStyle(BrushStyle::Clear);
      ASSERT_EQ(canvas.MeasureText("Юпитер"), size);
      canvas.TextOut(2, 2, "Юпитер");
      ASSERT_EQ(Pixels(), first) << "after " << i << " passing texts";
    }
  }
}

TEST_F(ImageCanvasTest, CopyRectCopiesTheWholeLayer) {
  ImageCanvas source(40, 30);
  source.SetBrushColor(kRedT);
  source.FillRect({0, 0, 40, 30});
  source.SetBrushColor(kBlackT);
  source.FillRect({10, 10, 12, 12});
  canvas.CopyRect({0, 0, 40, 30}, source, {0, 0, 40, 30});
  EXPECT_EQ(Pixels(), source.Snapshot());
}

TEST_F(ImageCanvasTest, DrawingFarOutsideIsClipped) {
  canvas.SetPenColor(kRedT);
  canvas.MoveTo(-500000, -400000);
  canvas.LineTo(500000, 400000);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Ellipse(-250000, -250000, 250000, 250000);
  const QImage img = Pixels();
  EXPECT_EQ(img.pixel(20, 16), Rgb(kRedT));  // the diagonal crosses the surface
}

}  // namespace
