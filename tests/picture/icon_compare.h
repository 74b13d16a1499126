#pragma once

// Helpers for the tests of the application icon and its installed files.

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "picture/app_icon.h"

// The icon drawn at `sizePx` on a transparent square.
inline QImage IconAt(int sizePx) {
  QImage image(sizePx, sizePx, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintAppIcon(painter, sizePx);
  return image;
}

// SHA-256 of the ARGB32 pixels, row by row.
inline QByteArray PixelDigest(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < image.height(); ++y) {
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4));
  }
  return hash.result().toHex();
}

// Mean difference of all four channels over two pictures of one size, in
// levels of 255.
inline double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  long long sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row);
      const QRgb q = y.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  }
  return static_cast<double>(sum) / (4.0 * x.width() * x.height());
}
