#pragma once

#include <string>

#include "encode/video_encoder.h"

// The largest frame a video is made at: level 6.2, the highest of both H.264
// and VP9, allows 35 651 584 pixels a frame (139 264 macroblocks, e.g.
// 8192x4352) and VP9 16 384 pixels a side. Players stop there, and the
// encoders' memory grows with the frame far beyond it.
inline constexpr long long kMaxVideoFramePixels = 35651584;
inline constexpr int kMaxVideoSide = 16384;

// Why a video of `width` x `height` device pixels cannot be made with
// `codec`, or an empty text when it can.
std::string VideoSizeRefusal(VideoCodec codec, int width, int height);
