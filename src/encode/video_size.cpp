#include "encode/video_size.h"

std::string VideoSizeRefusal(VideoCodec codec, int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0) {
    // 4:2:0 chroma covers 2x2 pixels.
    return "a video needs an even width and height, not " + size;
  }
  const char* label = codec == VideoCodec::H264 ? "an H.264" : "a VP9";
  if (width > kMaxVideoSide || height > kMaxVideoSide ||
      static_cast<long long>(width) * height > kMaxVideoFramePixels) {
    return std::string(label) + " video takes at most " + std::to_string(kMaxVideoFramePixels) +
           " pixels a frame (e.g. 8192x4352) and " + std::to_string(kMaxVideoSide) +
           " a side, not " + size;
  }
  return {};
}
