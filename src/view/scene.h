#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/image_canvas.h"
#include "catalogue/orbit_data.h"

// The drawing area's state: the orbit layer (background), the finished
// picture (foreground), the Sun's pixel, the objects' orbit data and
// selection, and the displayed Julian Day. The window and the headless
// renderer both draw through it, so they produce the same pixels.
class Scene {
 public:
  // New layers of the given size in pixels, the Sun at their centre, the
  // label font set.
  void Resize(int width, int height);
  // Drops both layers; nothing is drawn until the next Resize.
  void Release();
  bool HasLayers() const { return Fbitmap != nullptr; }

  // Draws the orbit layer for the ticked objects (index = catalogue index).
  void DrawOrbits(const std::vector<bool>& ticked, bool belts);
  // Composes the picture: the orbit layer with each ticked object's marker
  // and label for FJuldat.
  void DrawPositions();

  // The finished picture; valid while the layers exist.
  const QImage& Frame() const { return Fbitmap->Image(); }

  std::unique_ptr<ImageCanvas> Fbitmap;      // foreground
  std::unique_ptr<ImageCanvas> FBmpOrbital;  // background: the orbit layer
  ImageCanvas* Fziel = nullptr;              // the foreground's canvas
  Rect Fbirect;
  Rect Fmyrect;
  std::int32_t Fbx = 0;  // the Sun's pixel
  std::int32_t Fhx = 0;
  double FJuldat = 0;  // the displayed Julian Day
  std::vector<std::int32_t> FarrChecked;
  std::vector<tBahnDat> FarrBahnDat;
  std::vector<std::string> names;  // catalogue names, index = catalogue index
};
