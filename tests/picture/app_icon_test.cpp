// The application icon: one drawing at every size, and at 64 pixels the very
// picture that the window and the about box have always shown.
#include "picture/app_icon.h"

#include <gtest/gtest.h>

#include "picture/icon_compare.h"
#include "picture/pictures.h"

TEST(AppIcon, WindowAndAboutBoxPictureIsUnchanged) {
  // Recorded from the 64-pixel icon before its drawing served other sizes.
  const QImage icon = AppIconPixmap().toImage();
  ASSERT_EQ(icon.size(), QSize(64, 64));
  EXPECT_EQ(PixelDigest(icon), "15f8273562b4339556f40b05847149f2d0a6073ab24fae36cd0b6cd7bc5ef17e");
  EXPECT_EQ(PixelDigest(IconAt(kAppIconDesignSize)), PixelDigest(icon));
}

TEST(AppIcon, LargerSizesAreTheSameDrawingInFinerDetail) {
  // Reduced to 64 pixels, they differ from the 64-pixel picture only by
  // resampling; a drawing that did not scale (lines, discs or pen widths)
  // differs by tens of levels.
  constexpr double kResampling = 3.0;  // mean difference, levels of 255
  const QImage reference = IconAt(kAppIconDesignSize);
  for (const int size : {128, 256}) {
    const QImage reduced = IconAt(size).scaled(kAppIconDesignSize, kAppIconDesignSize,
                                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(reduced, reference), kResampling) << size << " px";
  }
}

TEST(AppIcon, EverySizeShowsTheSunOnTheDarkDiscWithClearCorners) {
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon = IconAt(size).convertToFormat(QImage::Format_ARGB32);
    const auto at = [&](double x, double y) {  // x, y in the 64-pixel design grid
      return icon.pixel(static_cast<int>(x * size / kAppIconDesignSize),
                        static_cast<int>(y * size / kAppIconDesignSize));
    };
    EXPECT_EQ(qAlpha(at(0, 0)), 0) << "corner";
    EXPECT_EQ(qAlpha(at(63, 63)), 0) << "corner";
    const QRgb sun = at(32, 32);
    EXPECT_GT(qRed(sun), 200);
    EXPECT_GT(qGreen(sun), 170);
    EXPECT_LT(qBlue(sun), 80);
    const QRgb disc = at(32, 6);  // between the outer orbit and the rim
    EXPECT_EQ(qAlpha(disc), 255);
    EXPECT_LT(qRed(disc) + qGreen(disc), 80);
    // The outer orbit crosses the middle column at y = 12 of the grid; at
    // least one pixel there is clearly green, however small the icon.
    int green = 0;
    for (double y = 10; y <= 14; y += 0.5) green = std::max(green, qGreen(at(32, y)));
    EXPECT_GT(green, 110) << "the outer orbit fades out";
  }
}
