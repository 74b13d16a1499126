#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "encode/video_encoder.h"

// The kinds of file the program writes pictures to.
enum class FileFormat { Png, Svg, Mp4, WebM };

// Marks a caption that Qt Linguist gathers (lupdate reads it as
// QT_TRANSLATE_NOOP); the window translates it when it shows it.
#define ORRERY_CAPTION(context, text) text

struct FileFormatRow {
  std::string_view extension;  // lower case, without the dot
  FileFormat format;
  // A video holds a whole range of dates in one file, in this codec;
  // a picture is one file a date.
  std::optional<VideoCodec> videoCodec;
  // The save dialog's filter for it, in the source language (the window
  // translates it in the context "MainWindow"); empty when the window does
  // not save this format.
  std::string_view dialogFilter;

  bool IsVideo() const { return videoCodec.has_value(); }
};

// The only list of the formats: their extensions, what they hold and how the
// window offers them. Adding a format is a row here and its writer. A name
// without an extension (a FIFO, "/dev/stdout", "-") takes the first row's.
inline constexpr FileFormatRow kFileFormats[] = {
    {"png", FileFormat::Png, std::nullopt, ORRERY_CAPTION("MainWindow", "Картинка PNG (*.png)")},
    {"svg", FileFormat::Svg, std::nullopt, ORRERY_CAPTION("MainWindow", "Рисунок SVG (*.svg)")},
    {"mp4", FileFormat::Mp4, VideoCodec::H264, {}},
    {"webm", FileFormat::WebM, VideoCodec::Vp9, {}},
};

// The extension of a name's last component, without the dot; empty when it
// has none (a leading dot, as in ".png", starts a hidden name, not an
// extension).
std::string_view ExtensionOf(std::string_view name);

// The row whose extension the name has, in any case; null when it has
// none or one no row knows.
const FileFormatRow* FormatRowWithExtension(std::string_view name,
                                            std::span<const FileFormatRow> table = kFileFormats);

// The row for an output name, a name without an extension taking the
// first row; null, with the reason in `error`, for an extension no row
// knows.
const FileFormatRow* FormatRowOfOutput(std::string_view name, std::string& error,
                                       std::span<const FileFormatRow> table = kFileFormats);

// The extensions of the rows that pass `keep`, for messages: ".png, .svg".
template <class Keep>
std::string ExtensionList(Keep keep, std::span<const FileFormatRow> table = kFileFormats) {
  std::string list;
  for (const FileFormatRow& row : table) {
    if (!keep(row)) continue;
    list += (list.empty() ? "." : ", .") + std::string(row.extension);
  }
  return list;
}
