#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;
class Scene;

// Saving the picture as shown: the save dialog, which remembers the last
// folder saved into, and the file written by the name's extension.
class PictureSaving {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)

 public:
  explicit PictureSaving(QWidget* dialogParent) : dialogParent_(dialogParent) {}

  // Asks where to save: the chosen file name, or an empty text when the
  // user cancels.
  QString AskName() const;
  // Writes what the scene shows, with the facts line as shown, as PNG or
  // SVG by the name's extension: the message for the user when it cannot,
  // else an empty text.
  QString Save(const Scene& scene, const QString& factsShown, const QString& path);

 private:
  QWidget* dialogParent_;
  QString folder_;  // where the last picture was saved
};
