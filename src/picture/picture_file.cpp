#include "picture/picture_file.h"

#include <QBuffer>
#include <QFile>
#include <memory>
#include <string>
#include <vector>

#include "canvas/image_canvas.h"
#include "canvas/qt_text.h"
#include "drawing/picture_text.h"
#include "canvas/svg_canvas.h"
#include "encode/output_target.h"
#include "encode/file_format.h"
#include "picture/facts_separator.h"
#include "picture/product.h"
#include "picture/scene.h"

PixelView PixelsOf(const QImage& image) {
  return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(), image.height(),
          image.bytesPerLine() / 4};
}

// The facts line as the window shows it: broken between facts where it
// would reach the scale bar's corner.
void DrawCaption(Canvas& canvas, const Rect& area, const std::string& caption) {
  const std::vector<std::string> lines =
      WrapAtSeparators(caption, kFactsSeparator.toStdString(), CaptionWidth(area),
                       [&canvas](std::string_view part) { return canvas.MeasureText(part).width; });
  DrawBottomLeftLines(canvas, area, lines);
}

QByteArray SvgDocument(const Scene& scene, const std::string& caption) {
  QByteArray document;
  QBuffer buffer(&document);
  buffer.open(QIODevice::WriteOnly);
  const Rect area = scene.Area();
  SvgCanvas svg(&buffer, area.right - area.left, area.bottom - area.top, ProductTitle());
  svg.SetFont(kLabelPoints, kLabelColor);
  scene.DrawOn(svg);
  if (!caption.empty()) DrawCaption(svg, area, caption);
  svg.Finish();
  return document;
}

QString WriteWholeFile(const QString& path, const char* bytes, std::size_t size) {
  // The same writer as the render command's: every write checked, the old
  // file replaced only once the new one is whole on the disk.
  OutputStatus status;
  const std::unique_ptr<OutputTarget> file = OutputTarget::Open(QFile::encodeName(path).toStdString(), status);
  if (file) {
    file->Write(bytes, size);
    status = file->Commit();
  }
  return ToQString(status.reason);
}

QString SavePicture(const Scene& scene, const QString& path, const std::string& caption) {
  if (!scene.HasLayers()) return QStringLiteral("nothing is drawn yet");
  const FileFormatRow* row = FormatRowWithExtension(ToUtf8(path));
  const std::optional<FileFormat> format = row ? std::optional(row->format) : std::nullopt;
  if (format == FileFormat::Svg) {
    const QByteArray document = SvgDocument(scene, caption);
    return WriteWholeFile(path, document.constData(), static_cast<std::size_t>(document.size()));
  }
  if (format == FileFormat::Png) {
    std::vector<std::uint8_t> png;
    if (caption.empty()) {
      png = EncodePng(PixelsOf(scene.Frame()));
    } else {
      // The shown picture with the caption written over a copy of it.
      const Rect area = scene.Area();
      ImageCanvas copy(area.right - area.left, area.bottom - area.top,
                       scene.Picture().PixelRatio());
      if (copy.Image().isNull()) return QStringLiteral("not enough memory for the picture");
      copy.SetFont(kLabelPoints, kLabelColor);
      copy.CopyRect(area, scene.Picture(), area);
      DrawCaption(copy, area, caption);
      png = EncodePng(PixelsOf(copy.Image()));
    }
    if (png.empty()) return QStringLiteral("the PNG encoder failed");
    return WriteWholeFile(path, reinterpret_cast<const char*>(png.data()), png.size());
  }
  return QStringLiteral("not the name of a picture the window writes");
}
