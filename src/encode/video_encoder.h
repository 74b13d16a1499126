#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "encode/pixels.h"

// The two kinds of video the program writes: H.264 in MP4, VP9 in WebM.
enum class VideoCodec { H264, Vp9 };

struct VideoSettings {
  VideoCodec codec = VideoCodec::H264;
  int width = 0;   // pixels, even (4:2:0 chroma covers 2x2 pixels)
  int height = 0;  // pixels, even
  int framesPerSecond = 25;
  // Constant quality (lower is better and larger); -1: kDefaultCrf of the codec.
  int crf = -1;
};

// The default quality of each codec: one-pixel lines and labels keep their
// colours and edges.
int DefaultCrf(VideoCodec codec);

// Encodes pictures into a video file with FFmpeg's libraries, one video frame
// per picture. The file is written under a temporary name beside its final
// one and takes that name only when Finish succeeds; an encoder destroyed
// before then removes it.
class VideoEncoder {
 public:
  // Opens the encoder and the file; null, with `error` set, when the size is
  // odd, no encoder for the codec is available or the file cannot be made.
  static std::unique_ptr<VideoEncoder> Create(const std::string& path,
                                              const VideoSettings& settings, std::string& error);
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // Adds the next frame: a picture of the settings' size.
  bool AddFrame(const PixelView& picture, std::string& error);
  // Encodes the frames still held by the encoder, completes the file and
  // gives it its final name.
  bool Finish(std::string& error);

  std::int64_t FramesAdded() const;
  // The FFmpeg encoder in use, e.g. "libx264".
  std::string EncoderName() const;

 private:
  struct State;
  explicit VideoEncoder(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

// The smallest and largest frame rate accepted, frames per second.
inline constexpr int kMinFramesPerSecond = 1;
inline constexpr int kMaxFramesPerSecond = 240;
