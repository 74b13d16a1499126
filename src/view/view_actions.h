#pragma once

#include <QObject>

#include "drawing/overlays.h"

class QAction;
class QMenu;
class QWidget;

// The picture's context menu: the overlays to show (each a tick with its
// key) and the ways to look at the objects. The actions belong to the
// window, so their keys work without the menu.
class ViewActions final : public QObject {
  Q_OBJECT

 public:
  explicit ViewActions(QWidget* window);

  OverlayOptions Options() const;
  // Ticks the actions as the options say, without raising optionsChanged.
  void SetOptions(const OverlayOptions& options);
  QMenu* Menu() const { return menu_; }

  QAction* dateStamp = nullptr;    // D
  QAction* scaleBar = nullptr;     // M
  QAction* legend = nullptr;       // L
  QAction* declutter = nullptr;    // N
  QAction* edgeMarkers = nullptr;  // E
  QAction* fitTicked = nullptr;    // F
  QAction* innerSystem = nullptr;  // I
  QAction* find = nullptr;         // Ctrl+F
  QAction* catalogues = nullptr;   // "Каталоги…": the downloaded catalogues

 signals:
  // The user ticked or unticked an overlay.
  void optionsChanged();

 private:
  QMenu* menu_ = nullptr;
};
