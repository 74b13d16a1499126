#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QLabel;
class QTimer;
class QWidget;

// A line of news over the picture's top left, below the date stamp's row,
// that goes after a while or when the next news comes.
class StatusLine {
 public:
  // The line lies over `picture`; `moved` is told the area it now covers
  // (an empty rectangle once it went) so that the picture makes room.
  using Moved = std::function<void(const QRect& covered)>;
  StatusLine(QWidget* picture, Moved moved);

  // Shows the text, wrapped within the picture's width (the window's
  // share, before the first show gives the picture a size of its own); an
  // empty text takes the line away now.
  void Show(const QString& text, int pictureWidth);
  // What the line says, shown or about to be; empty when it is away.
  QString Text() const;

 private:
  QLabel* label_;
  QTimer* fade_;
  Moved moved_;
};
