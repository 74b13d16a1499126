#include "picture/app_icon.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// An orbit's pen: `widthUnits` wide on the design grid, but never thinner
// than one pixel of the device, so that the orbits still show at 16 pixels.
QPen OrbitPen(const QPainter& p, const QColor& colour, double widthUnits) {
  const double pixelsPerUnit = std::sqrt(std::abs(p.deviceTransform().determinant()));
  return QPen(colour, std::max(widthUnits, 1.0 / pixelsPerUnit));
}

}  // namespace

void PaintAppIcon(QPainter& p, double sizePx) {
  p.save();
  p.scale(sizePx / kAppIconDesignSize, sizePx / kAppIconDesignSize);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(10, 14, 40));
  p.drawEllipse(QRectF(1, 1, 62, 62));

  p.setBrush(Qt::NoBrush);
  p.setPen(OrbitPen(p, QColor(0, 200, 255), 1.6));
  p.drawEllipse(QRectF(14, 20, 36, 24));
  p.setPen(OrbitPen(p, QColor(120, 255, 120), 1.6));
  p.drawEllipse(QRectF(5, 12, 54, 40));

  p.setPen(QPen(Qt::white, 1));
  p.setBrush(QColor(255, 220, 0));
  p.drawEllipse(QRectF(26, 26, 12, 12));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 160, 255));
  p.drawEllipse(QRectF(45, 26, 7, 7));
  p.setBrush(QColor(255, 110, 90));
  p.drawEllipse(QRectF(8, 36, 6, 6));
  p.restore();
}
