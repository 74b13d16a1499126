#include "view/scene.h"

#include "drawing/orbit_layer.h"
#include "drawing/position_layer.h"
#include "view/zoom.h"

namespace {
constexpr TColor kLabelColor = 0xFFFFFF;
constexpr int kLabelPoints = 8;
}  // namespace

void Scene::Resize(int width, int height) {
  Fbitmap = std::make_unique<ImageCanvas>(width, height);
  FBmpOrbital = std::make_unique<ImageCanvas>(width, height);
  Fbx = width / 2;
  Fhx = height / 2;
  Fziel = Fbitmap.get();
  Fmyrect = {0, 0, width, height};
  Fbirect = Fmyrect;
  Fziel->SetFont(QStringLiteral("Verdana"), kLabelPoints, kLabelColor);
}

void Scene::Release() {
  Fziel = nullptr;
  Fbitmap.reset();
  FBmpOrbital.reset();
}

void Scene::DrawOrbits(const std::vector<bool>& ticked, bool belts) {
  if (!HasLayers()) return;
  DrawOrbitLayer(*FBmpOrbital, {Fmyrect, Fbx, Fhx, Scale, belts}, ticked, FarrBahnDat, FarrChecked);
}

void Scene::DrawPositions() {
  if (!HasLayers()) return;
  DrawPositionLayer(*Fziel, *FBmpOrbital, {Fbirect, {FJuldat, Scale, Fbx, Fhx}}, FarrChecked,
                    FarrBahnDat, names);
}
