#include "picture/picture_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "astro/julian_day.h"
#include "canvas/svg_elements.h"
#include "drawing/catalogue_fixture.h"
#include "drawing/orbit_layer.h"
#include "drawing/recording_canvas.h"
#include "picture/scene.h"

namespace {

// A scene as the window draws it: the orbit layer, then the positions, and
// then once more for a later date, so that each layer's canvas starts its
// second drawing with the pen and brush its first one left.
struct SceneView {
  Scene scene;
  LoadedCatalogue cat;
  double scale = 60;

  explicit SceneView(bool all, double pixelsPerAu = 60) : scale(pixelsPerAu) {
    if (all) cat.ticks.assign(cat.names.size(), true);
    scene.SetBodies(cat.bodies);
    scene.Resize(872, 778);
    scene.SetScale(scale);
    for (double jd : {JulianDay(2017, 1, 1), JulianDay(2017, 2, 9)}) {
      scene.DrawOrbits(cat.ticks, true);
      scene.SetDisplayedDay(jd);
      scene.DrawPositions();
    }
  }
};

bool SameCall(const DrawCall& a, const DrawCall& b) {
  return a.op == b.op && a.rect == b.rect && a.at == b.at && a.text == b.text && a.pen == b.pen &&
         a.penStyle == b.penStyle && a.brush == b.brush && a.brushStyle == b.brushStyle;
}

// Share of the pixels of `from` with some channel at `inkMin` or more that
// have, within one pixel in `to`, a pixel whose channels all lie within
// `tolerance` of theirs.
double InkFound(const QImage& from, const QImage& to, int inkMin, int tolerance) {
  long ink = 0;
  long found = 0;
  for (int y = 0; y < from.height(); ++y) {
    for (int x = 0; x < from.width(); ++x) {
      const QRgb a = from.pixel(x, y);
      if (std::max({qRed(a), qGreen(a), qBlue(a)}) < inkMin) continue;
      ++ink;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy) {
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          if (!to.rect().contains(x + dx, y + dy)) continue;
          const QRgb b = to.pixel(x + dx, y + dy);
          near = std::abs(qRed(a) - qRed(b)) <= tolerance &&
                 std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
                 std::abs(qBlue(a) - qBlue(b)) <= tolerance;
        }
      }
      found += near ? 1 : 0;
    }
  }
  return ink == 0 ? 1.0 : static_cast<double>(found) / static_cast<double>(ink);
}

double SamePixels(const QImage& a, const QImage& b) {
  long same = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) same += a.pixel(x, y) == b.pixel(x, y) ? 1 : 0;
  }
  return static_cast<double>(same) / (static_cast<double>(a.width()) * a.height());
}

QImage Rasterise(const QByteArray& svg, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  QSvgRenderer(svg).render(&painter);
  return image;
}

}  // namespace

// The scene draws onto another canvas exactly the calls its two layers got,
// each starting from its own canvas's pen and brush: the markers keep the
// picture's black rim although the orbit layer ends with the Sun's white pen.
TEST(SceneDrawOn, ReplaysBothLayersWithTheirOwnPenAndBrush) {
  SceneView view(false);
  RecordingCanvas onto;
  view.scene.DrawOn(onto);

  const Rect area = {0, 0, 872, 778};
  const PlacementFrame frame = {JulianDay(2017, 2, 9), 60, {436, 389}};
  const std::vector<int> ticked = TickedIndices(view.cat.ticks);
  RecordingCanvas orbits;
  RecordingCanvas picture;
  for (int run = 0; run < 2; ++run) {
    orbits.calls.clear();
    picture.calls.clear();
    DrawOrbitLayer(orbits, {area, frame.sun, 60, true}, ticked, *view.cat.builtIn);
    DrawPositionLayer(picture, orbits, {area, frame}, ticked, *view.cat.builtIn);
  }
  std::vector<DrawCall> expected = orbits.calls;
  expected.insert(expected.end(), picture.calls.begin(), picture.calls.end());
  ASSERT_EQ(onto.calls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(SameCall(onto.calls[i], expected[i])) << "call " << i;
  }
  const std::vector<DrawCall> ellipses = onto.Of(DrawCall::Op::Ellipse);
  EXPECT_EQ(ellipses.back().pen, 0x000000u);  // a marker's rim
}

// The SVG holds one polyline per drawn orbit and one text per label, and,
// rasterised at its own size, lies over the PNG. The rasteriser smooths:
// a one-pixel line through pixel centres is shared between neighbours on a
// slope, and glyphs come out smoothed rather than as hinted bitmaps. So a
// coloured pixel is looked for within one pixel and at half strength (128 per
// channel), both ways. Measured at 99.6 to 100 %; a picture shifted by two
// pixels scores about 36 % and one with a colour swapped about 73 %, well
// under the 98 % asked for. Besides, most pixels are exactly the same: 96.5 %
// (36 orbits crowded at a small scale) to 98.8 %, of which 95 % is asked.
TEST(SvgDocument, HasAShapePerOrbitAndLabelAndLiesOverThePicture) {
  struct Case {
    bool all;
    double scale;
  };
  for (const Case c : {Case{false, 60}, Case{true, 30}}) {
    SceneView view(c.all, c.scale);
    const QByteArray svg = SvgDocument(view.scene);
    EXPECT_TRUE(QSvgRenderer(svg).isValid());

    const std::vector<int> ticked = view.scene.TickedObjects();
    EXPECT_EQ(SvgElementsNamed(svg, "polyline").size(), static_cast<qsizetype>(ticked.size()));
    const QList<SvgElement> texts = SvgElementsNamed(svg, "text");
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(ticked.size()));
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      EXPECT_EQ(texts[static_cast<qsizetype>(i)].text.toStdString(),
                view.cat.bodies->Label(static_cast<std::size_t>(ticked[i])));
    }
    EXPECT_EQ(SvgElementsNamed(svg, "image").size(), 0);  // shapes, never pixels

    const QImage png = view.scene.Frame();
    const QImage raster = Rasterise(svg, png.size());
    EXPECT_GE(InkFound(png, raster, 1, 128), 0.98) << "all " << c.all;
    EXPECT_GE(InkFound(raster, png, 128, 128), 0.98) << "all " << c.all;
    EXPECT_GE(SamePixels(png, raster), 0.95) << "all " << c.all;
  }
}

TEST(SavePicture, WritesPngOrSvgByTheExtensionAndNothingOnFailure) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SceneView view(false);

  ASSERT_EQ(SavePicture(view.scene, dir.filePath("shown.PNG")), "");
  EXPECT_EQ(QImage(dir.filePath("shown.PNG"), "PNG").convertToFormat(QImage::Format_RGB32),
            view.scene.Frame());
  ASSERT_EQ(SavePicture(view.scene, dir.filePath("shown.svg")), "");
  QFile svg(dir.filePath("shown.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_EQ(svg.readAll(), SvgDocument(view.scene));

  EXPECT_NE(SavePicture(view.scene, dir.filePath("shown.jpg")), "");
  EXPECT_NE(SavePicture(view.scene, dir.filePath("missing/shown.png")), "");
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.svg"));
  EXPECT_NE(SavePicture(view.scene, dir.filePath("taken.svg")), "");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"shown.PNG", "shown.svg", "taken.svg"}));
}

// A nearly full disk (a small tmpfs): the save fails with the system's
// reason, and the file saved before keeps every byte.
TEST(SavePicture, AFullDiskKeepsTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string disk = dir.filePath("disk").toStdString();
  ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
  if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno)
                 << "); run as root to test a full disk";
  }
  struct Unmount {
    std::string path;
    ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
  } unmount{disk};

  SceneView view(true);
  const QByteArray before("old bytes");
  for (const char* name : {"old.png", "old.svg"}) {
    QFile file(QString::fromStdString(disk + "/" + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
  }
  const std::string filler = disk + "/filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  struct stat full = {};
  ASSERT_EQ(::fstat(fd, &full), 0);
  ::close(fd);

  // No room at all, or room for part of the file.
  for (const off_t spare : {0, 4096, 12288, 20480}) {
  ASSERT_EQ(::truncate(filler.c_str(), std::max<off_t>(0, full.st_size - spare)), 0);
  for (const char* name : {"old.png", "old.svg"}) {
    SCOPED_TRACE(std::string(name) + " with " + std::to_string(spare) + " bytes free");
    const QString path = QString::fromStdString(disk + "/" + name);
    EXPECT_EQ(SavePicture(view.scene, path).toStdString(), "No space left on device");
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
  }
  }
  EXPECT_EQ(QDir(QString::fromStdString(disk))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"filler", "old.png", "old.svg"}));
}
