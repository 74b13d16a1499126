#include "encode/video_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "encode/replacing_file.h"
#include "encode/video_size.h"

namespace {

// Key frames this many seconds apart: seeking stays quick, the file small.
constexpr int kKeyFrameSeconds = 5;

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

const char* CodecLabel(VideoCodec codec) { return codec == VideoCodec::H264 ? "H.264" : "VP9"; }

// The preferred library encoder, else whatever encoder this FFmpeg build
// offers for the codec.
const AVCodec* FindEncoder(VideoCodec codec) {
  const char* preferred = codec == VideoCodec::H264 ? "libx264" : "libvpx-vp9";
  if (const AVCodec* found = avcodec_find_encoder_by_name(preferred)) return found;
  return avcodec_find_encoder(codec == VideoCodec::H264 ? AV_CODEC_ID_H264 : AV_CODEC_ID_VP9);
}

bool TakesYuv420(const AVCodec* codec) {
  if (codec->pix_fmts == nullptr) return true;
  for (const AVPixelFormat* f = codec->pix_fmts; *f != AV_PIX_FMT_NONE; ++f) {
    if (*f == AV_PIX_FMT_YUV420P) return true;
  }
  return false;
}

// Quality-for-speed settings of the two library encoders; other encoders
// keep their defaults. Pictures of thin lines on black need a fairly high
// quality to keep the lines' colours.
void SetQuality(AVCodecContext* context, const AVCodec* codec, int crf) {
  const std::string name = codec->name;
  const std::string crfText = std::to_string(crf);
  if (name == "libx264") {
    av_opt_set(context->priv_data, "preset", "fast", 0);
    av_opt_set(context->priv_data, "tune", "animation", 0);
    av_opt_set(context->priv_data, "crf", crfText.c_str(), 0);
  } else if (name == "libvpx-vp9") {
    context->bit_rate = 0;  // constant quality
    av_opt_set(context->priv_data, "crf", crfText.c_str(), 0);
    av_opt_set(context->priv_data, "deadline", "good", 0);
    av_opt_set(context->priv_data, "cpu-used", "4", 0);
    av_opt_set(context->priv_data, "row-mt", "1", 0);
  }
}

}  // namespace

int DefaultCrf(VideoCodec codec) { return codec == VideoCodec::H264 ? 20 : 30; }

struct VideoEncoder::State {
  VideoSettings settings;
  ReplacingFile file;
  const AVCodec* codec = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* context = nullptr;
  AVStream* stream = nullptr;
  SwsContext* converter = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  std::int64_t frames = 0;
  bool fileOpen = false;

  ~State() {
    sws_freeContext(converter);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    if (format != nullptr) {
      if (fileOpen) avio_closep(&format->pb);
      avformat_free_context(format);
    }
  }

  std::string Open(const std::string& path);
  // Sends a frame (null: the end) and writes every packet the encoder gives back.
  std::string Encode(const AVFrame* next);
};

std::string VideoEncoder::State::Open(const std::string& path) {
  // The libraries' own notes (encoder statistics) would spoil a command's
  // output; their failures come back as error codes and are reported.
  av_log_set_level(AV_LOG_QUIET);
  const VideoSettings& s = settings;
  if (std::string why = VideoSizeRefusal(s.codec, s.width, s.height); !why.empty()) return why;
  if (s.framesPerSecond < kMinFramesPerSecond || s.framesPerSecond > kMaxFramesPerSecond) {
    return "the frame rate must lie within " + std::to_string(kMinFramesPerSecond) + ".." +
           std::to_string(kMaxFramesPerSecond);
  }
  codec = FindEncoder(s.codec);
  if (codec == nullptr || !TakesYuv420(codec)) {
    return std::string("this FFmpeg has no ") + CodecLabel(s.codec) + " encoder";
  }
  if (std::string why = file.Open(path); !why.empty()) return why;

  // "file:" keeps a ':' in the name from being read as a protocol.
  const std::string url = "file:" + file.TemporaryPath();
  const char* container = s.codec == VideoCodec::H264 ? "mp4" : "webm";
  int code = avformat_alloc_output_context2(&format, nullptr, container, url.c_str());
  if (code < 0) return AvError(code);

  context = avcodec_alloc_context3(codec);
  frame = av_frame_alloc();
  packet = av_packet_alloc();
  stream = avformat_new_stream(format, nullptr);
  if (context == nullptr || frame == nullptr || packet == nullptr || stream == nullptr) {
    return AvError(AVERROR(ENOMEM));
  }
  context->width = s.width;
  context->height = s.height;
  context->time_base = {1, s.framesPerSecond};
  context->framerate = {s.framesPerSecond, 1};
  context->pix_fmt = AV_PIX_FMT_YUV420P;
  context->gop_size = s.framesPerSecond * kKeyFrameSeconds;
  context->thread_count = 0;  // one per core
  // The conversion below uses the BT.709 matrix at limited range: say so,
  // so that players convert back with the same one.
  context->color_range = AVCOL_RANGE_MPEG;
  context->colorspace = AVCOL_SPC_BT709;
  context->color_primaries = AVCOL_PRI_BT709;
  context->color_trc = AVCOL_TRC_IEC61966_2_1;  // sRGB
  if (format->oformat->flags & AVFMT_GLOBALHEADER) {
    context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  }
  SetQuality(context, codec, s.crf >= 0 ? s.crf : DefaultCrf(s.codec));
  if ((code = avcodec_open2(context, codec, nullptr)) < 0) return AvError(code);
  if ((code = avcodec_parameters_from_context(stream->codecpar, context)) < 0) {
    return AvError(code);
  }
  stream->time_base = context->time_base;
  stream->avg_frame_rate = context->framerate;

  if ((code = avio_open(&format->pb, url.c_str(), AVIO_FLAG_WRITE)) < 0) return AvError(code);
  fileOpen = true;
  AVDictionary* muxing = nullptr;
  // MP4: the index at the front, so that a browser starts playing at once.
  if (s.codec == VideoCodec::H264) av_dict_set(&muxing, "movflags", "+faststart", 0);
  code = avformat_write_header(format, &muxing);
  av_dict_free(&muxing);
  if (code < 0) return AvError(code);

  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = s.width;
  frame->height = s.height;
  if ((code = av_frame_get_buffer(frame, 0)) < 0) return AvError(code);
  converter =
      sws_getContext(s.width, s.height, AV_PIX_FMT_RGB32, s.width, s.height, AV_PIX_FMT_YUV420P,
                     SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
  if (converter == nullptr) return "cannot convert the pictures to YUV";
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  sws_setColorspaceDetails(converter, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
  return {};
}

std::string VideoEncoder::State::Encode(const AVFrame* next) {
  int code = avcodec_send_frame(context, next);
  if (code < 0) return AvError(code);
  while ((code = avcodec_receive_packet(context, packet)) >= 0) {
    av_packet_rescale_ts(packet, context->time_base, stream->time_base);
    packet->stream_index = stream->index;
    code = av_interleaved_write_frame(format, packet);  // takes the packet's data
    if (code < 0) return AvError(code);
  }
  if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return AvError(code);
  return {};
}

VideoEncoder::VideoEncoder(std::unique_ptr<State> state) : state_(std::move(state)) {}

VideoEncoder::~VideoEncoder() = default;

std::unique_ptr<VideoEncoder> VideoEncoder::Create(const std::string& path,
                                                   const VideoSettings& settings,
                                                   std::string& error) {
  auto state = std::make_unique<State>();
  state->settings = settings;
  error = state->Open(path);
  if (!error.empty()) return nullptr;
  return std::unique_ptr<VideoEncoder>(new VideoEncoder(std::move(state)));
}

bool VideoEncoder::AddFrame(const PixelView& picture, std::string& error) {
  State& s = *state_;
  if (picture.width != s.settings.width || picture.height != s.settings.height) {
    error = "a frame of another size than the video's";
    return false;
  }
  int code = av_frame_make_writable(s.frame);
  if (code < 0) {
    error = AvError(code);
    return false;
  }
  const auto* source = reinterpret_cast<const std::uint8_t*>(picture.pixels);
  const int sourceStride = static_cast<int>(picture.stride * 4);
  sws_scale(s.converter, &source, &sourceStride, 0, picture.height, s.frame->data,
            s.frame->linesize);
  s.frame->pts = s.frames;
  error = s.Encode(s.frame);
  if (!error.empty()) return false;
  ++s.frames;
  return true;
}

bool VideoEncoder::Finish(std::string& error) {
  State& s = *state_;
  error = s.Encode(nullptr);
  if (!error.empty()) return false;
  if (const int code = av_write_trailer(s.format); code < 0) {
    error = AvError(code);
    return false;
  }
  s.fileOpen = false;
  if (const int code = avio_closep(&s.format->pb); code < 0) {
    error = AvError(code);
    return false;
  }
  error = s.file.Commit();
  return error.empty();
}

std::int64_t VideoEncoder::FramesAdded() const { return state_->frames; }

std::string VideoEncoder::EncoderName() const { return state_->codec->name; }
