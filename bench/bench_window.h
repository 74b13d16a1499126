#pragma once

#include <string>

#include "view/main_window.h"

// The drawing-area sizes measured: the window's size at start and 4K, and
// the size at start on a HiDPI screen.
struct AreaSize {
  int width = 0;  // logical pixels of the drawing area
  int height = 0;
  int pixelRatio = 1;  // the screen's device pixels per logical pixel
};
// The drawing area of the window at its default size, on an ordinary and
// on a HiDPI screen, and a 4K one.
inline constexpr AreaSize kDefaultViewArea = {872, 778};
inline constexpr AreaSize kArea4K = {3840, 2160};
inline constexpr AreaSize kDefaultViewArea2x = {872, 778, 2};

// "872x778", or "872x778@2x" on a HiDPI screen.
std::string AreaName(AreaSize area);

// Sets up, before the application starts, a second off-screen screen with
// device pixel ratio 2 for the HiDPI windows (when the platform is the
// off-screen one and the screens' scale factors are not chosen already).
void PrepareHiDpiScreen();

// Which objects are ticked in the list.
enum class Selection { Default, All };

// A shown main window whose drawing area has the given size, on a screen of
// the given pixel ratio, made once per area and kept for the whole run. It has had its first paint,
// so the layers exist and the scale is 60.
MainWindow& BenchWindow(AreaSize area);

// Closes every bench window; call before the application object goes.
void ReleaseBenchWindows();

// Ticks the catalogue's default selection (the planets and Encke's comet) or
// every object, then redraws the orbit layer as a click on the list does.
void Select(MainWindow& form, Selection selection);

// Sets the date fields (day, month, year) and the step field.
void SetFields(MainWindow& form, int day, int month, int year, int step);

// Lets the window system's pending work run: the paint that Present() asked
// for reaches the window's backing store and is flushed.
void DeliverPaints();
