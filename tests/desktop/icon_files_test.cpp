// The icon files made at build time for the icon theme: each PNG is the
// window's icon drawn at its size, and the SVG, drawn by an SVG renderer,
// shows the same picture at any size.
#include <gtest/gtest.h>

#include <QSvgRenderer>

#include "picture/icon_compare.h"

namespace {

constexpr int kSizes[] = {ORRERY_ICON_SIZES};  // pixels

QString PngFile(int size) {
  return QStringLiteral(ORRERY_ICON_FOLDER "/%1x%1/apps/" ORRERY_APP_ID ".png").arg(size);
}

const QString kSvgFile = QStringLiteral(ORRERY_ICON_FOLDER "/scalable/apps/" ORRERY_APP_ID ".svg");

}  // namespace

TEST(IconFiles, EachPngIsTheIconDrawnAtItsSize) {
  for (const int size : kSizes) {
    SCOPED_TRACE(PngFile(size).toStdString());
    const QImage png(PngFile(size));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(size, size));
    EXPECT_TRUE(png.hasAlphaChannel());
    EXPECT_EQ(PixelDigest(png), PixelDigest(IconAt(size)));
  }
}

TEST(IconFiles, SvgShowsThePicturesOfThePngs) {
  QSvgRenderer svg(kSvgFile);
  ASSERT_TRUE(svg.isValid()) << kSvgFile.toStdString();
  EXPECT_EQ(svg.viewBox(), QRect(0, 0, kAppIconDesignSize, kAppIconDesignSize));
  // The same shapes through two routes to the rasteriser: they may differ at
  // the edges, by a fraction of a level on average; a planet missing at
  // 48 pixels makes 0.8.
  constexpr double kRasteriserDifference = 0.25;  // mean difference, levels of 255
  // Below 40 pixels the PNGs widen the orbits to one pixel, which the SVG,
  // drawn to scale, leaves to whoever renders it.
  constexpr int kSmallestToScale = 40;  // pixels
  for (const int size : kSizes) {
    if (size < kSmallestToScale) continue;
    SCOPED_TRACE(size);
    QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    EXPECT_LT(MeanDifference(drawn, QImage(PngFile(size))), kRasteriserDifference);
  }
}
