#pragma once

// The main window's size in pixels: the control panel on the right, the
// drawing area filling the rest. The headless commands draw a picture of the
// drawing area's size at start unless told otherwise.
inline constexpr int kPanelWidth = 209;
inline constexpr int kWindowWidth = 1081;  // client area at start
inline constexpr int kWindowHeight = 778;
inline constexpr int kDefaultPictureWidth = kWindowWidth - kPanelWidth;  // 872
inline constexpr int kDefaultPictureHeight = kWindowHeight;
