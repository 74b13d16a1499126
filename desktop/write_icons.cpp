// Build-time tool: paints the application icon into the files of the icon
// theme, one PNG per size and the scalable SVG, all from the one drawing
// that the window shows.
//
//   orrery_write_icons <icon name> <folder> <size in pixels>...
//
// writes <folder>/<n>x<n>/apps/<icon name>.png for each size n and
// <folder>/scalable/apps/<icon name>.svg; exits with 1 on any failure.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cstdio>

#include "picture/app_icon.h"

namespace {

constexpr int kLargestSize = 1024;  // pixels; far beyond any theme's largest icon

bool Fail(const QString& why) {
  std::fprintf(stderr, "orrery_write_icons: %s\n", qPrintable(why));
  return false;
}

// The file's folder, created when missing.
bool MakeFolderOf(const QString& file) {
  const QString folder = QFileInfo(file).absolutePath();
  return QDir().mkpath(folder) || Fail("cannot create " + folder);
}

bool WritePng(const QString& file, int sizePx) {
  if (!MakeFolderOf(file)) return false;
  QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    PaintAppIcon(painter, sizePx);
  }
  return image.save(file, "PNG") || Fail("cannot write " + file);
}

bool WriteSvg(const QString& file, const QString& title) {
  if (!MakeFolderOf(file)) return false;
  QSvgGenerator svg;
  svg.setFileName(file);
  svg.setSize(QSize(kAppIconDesignSize, kAppIconDesignSize));
  svg.setViewBox(QRect(0, 0, kAppIconDesignSize, kAppIconDesignSize));
  svg.setTitle(title);
  svg.setDescription(QStringLiteral("A sun with two orbits and two planets"));
  QPainter painter;
  if (!painter.begin(&svg)) return Fail("cannot write " + file);
  PaintAppIcon(painter, kAppIconDesignSize);
  return painter.end() || Fail("cannot write " + file);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: orrery_write_icons <icon name> <folder> <size in pixels>...\n");
    return 1;
  }
  // The application gives the painter a real default font: without one the
  // SVG would carry an invalid font size.
  QGuiApplication app(argc, argv);
  const QString name = QString::fromLocal8Bit(argv[1]);
  const QString folder = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size < 1 || size > kLargestSize) {
      Fail(QStringLiteral("not an icon size: ") + QString::fromLocal8Bit(argv[i]));
      return 1;
    }
    const QString file =
        QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder, QString::number(size), name);
    if (!WritePng(file, size)) return 1;
  }
  return WriteSvg(folder + "/scalable/apps/" + name + ".svg", name) ? 0 : 1;
}
