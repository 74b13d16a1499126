#pragma once

#include <QImage>
#include <functional>
#include <string>

#include "app/catalogue_snapshot.h"
#include "app/command_error.h"
#include "app/render_job.h"
#include "picture/scene.h"

// Draws the window's drawing area without a window, through the same Scene,
// so that the pixels are the window's for the same size, date, scale,
// selection and belt setting.
class HeadlessScene {
 public:
  // New layers of the job's size, the job's scale and selection; draws the
  // orbit layer once, when the layers could be made.
  // Without `pixels` the layers hold no picture (Frame() is one pixel):
  // enough for an SVG document drawn from View().
  explicit HeadlessScene(const RenderJob& job, bool pixels = true);
  // False when there was not enough memory for the layers: nothing is drawn.
  bool Ready() const { return ready_; }
  // The positions for the date over the kept orbit layer, as an animation
  // step draws them.
  const QImage& Draw(const CalendarDate& date);
  // The scene as last drawn.
  const Scene& View() const { return scene_; }

 private:
  Scene scene_;
  bool ready_ = false;
  ViewCentre centre_;
  std::optional<LoadedBody> loadedCentre_;
};

// "not enough memory for a 16384×16384 picture"
std::string NotEnoughMemory(const PictureSize& size);

// What a long render reports to and is stopped by.
struct RenderControl {
  std::function<bool()> stopRequested;  // asked before each frame; null: never
  bool showProgress = false;            // one updating line on standard error
  // A line for the user on standard error (rows of the orbit files left
  // out); null: none.
  std::function<void(const std::string&)> note;
};

// Runs the render command. Each picture goes to its file as OutputTarget
// writes it (a regular file is replaced only when complete; a FIFO or a
// device is written in place). When a frame fails, the frames before it
// stay, and the error names the failed frame. A stop request ends the run
// early with a reason: the frames finished so far stay, and a video is
// completed with the frames it has (or removed when it has none).
CommandError RunRender(const RenderJob& job, const RenderControl& control = {});
