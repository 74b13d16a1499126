#include "view/paint_box.h"

#include <QImage>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel comes from the frame: no background to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
}

void PaintBox::Present() {
  framePending_ = true;
  if (!inPaint_) update();
}

void PaintBox::RequestFullRedraw() {
  framePending_ = false;
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  if (!framePending_) {
    inPaint_ = true;
    emit fullRedrawNeeded();
    inPaint_ = false;
  }
  framePending_ = false;
  QPainter painter(this);
  const QImage* frame = source_ ? source_() : nullptr;
  if (frame == nullptr || frame->size() != size()) painter.fillRect(rect(), Qt::black);
  if (frame != nullptr) painter.drawImage(0, 0, *frame);
}

void PaintBox::resizeEvent(QResizeEvent*) { emit resized(); }
