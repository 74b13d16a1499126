#pragma once

#include "app/loaded_request.h"
#include "model/loaded_bodies.h"
#include "model/population.h"
#include "model/population_style.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/calendar_date.h"
#include "app/centre_option.h"
#include "app/number_values.h"
#include "drawing/overlays.h"

// The render command: the drawing area's picture on every date of the range,
// each saved as a PNG or SVG file, or all of them as the frames of one video.
struct RenderJob {
  DateRange dates;
  std::vector<bool> ticked;  // index = catalogue index
  bool belts = true;
  double scale = 60;  // pixels per AU
  PictureSize size;
  ViewCentre centre = {};  // the Sun unless told otherwise
  // The file name; for more than one frame (or whenever it holds a "%d" or
  // "%0Nd" field) the frame number, counted from 0, is written into it.
  std::string output;
  bool truePositions = false;  // true positions instead of the built-in theory
  // Device pixels per pixel: the picture is written at this many times the
  // size, drawn at that resolution.
  double pixelRatio = 1;
  int framesPerSecond = 25;  // video
  int threads = 0;           // threads encoding PNG frames; 0: one per core
  LoadedRequest loaded = {};  // bodies from orbit files
  // What RunRender found in them: the bodies to draw and the one centred on.
  std::vector<LoadedBody> loadedBodies = {};
  std::optional<LoadedBody> loadedCentre = {};
  // The files too large to draw body by body, one population each.
  std::vector<std::shared_ptr<const Population>> populations = {};
  OverlayOptions overlays = {};  // all off: the plain picture
  std::string title = {};        // UTF-8; empty: none
  bool english = false;      // labels and overlays in English instead of Russian
  PopulationStyle populationStyle = {};  // the populations' colouring and filters
  std::optional<int> videoCrf = {};      // --quality; none: the codec's default
};
