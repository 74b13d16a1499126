#include "picture/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "picture/app_icon.h"

namespace {

QPixmap Blank(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

// An arrow from `from` to `to` with a small two-stroke head at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  constexpr double kHead = 3.0;
  p.drawLine(to, to - d * kHead + n * kHead);
  p.drawLine(to, to - d * kHead - n * kHead);
}

QPixmap FourArrows(bool outward) {
  QPixmap pixmap = Blank(20);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.4));
  const QPointF centre(10, 10);
  const QPointF corners[] = {{2.5, 2.5}, {17.5, 2.5}, {2.5, 17.5}, {17.5, 17.5}};
  for (const QPointF& corner : corners) {
    const QPointF near = centre + (corner - centre) * 0.25;
    if (outward) {
      Arrow(p, near, corner);
    } else {
      Arrow(p, corner, near);
    }
  }
  return pixmap;
}

}  // namespace

QPixmap AppIconPixmap() {
  QPixmap pixmap = Blank(kAppIconDesignSize);
  QPainter p(&pixmap);
  PaintAppIcon(p, kAppIconDesignSize);
  return pixmap;
}

QIcon AppIcon() { return QIcon(AppIconPixmap()); }

QPixmap ZoomInPicture() { return FourArrows(true); }
QPixmap ZoomOutPicture() { return FourArrows(false); }

QPixmap ZoomResetPicture() {
  QPixmap pixmap = Blank(16);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor darkBlue(0, 0, 128);
  p.setPen(QPen(darkBlue, 1.8, Qt::SolidLine, Qt::RoundCap));
  QPainterPath curve;
  curve.moveTo(4, 5);
  curve.lineTo(10, 5);
  curve.cubicTo(15, 5, 15, 13, 10, 13);
  curve.lineTo(5, 13);
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(darkBlue);
  p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(6, 1.5), QPointF(6, 8.5)}));
  return pixmap;
}
