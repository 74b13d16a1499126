#include "app/command_jobs.h"

#include "app/argument_text.h"
#include "app/catalogue_store.h"

#include <algorithm>
#include <cmath>

#include "catalogue/orbit_fields.h"
#include "app/frame_pattern.h"
#include "app/number_values.h"
#include "app/value_text.h"
#include "base/decimal_text.h"
#include "model/population_style.h"
#include "model/name_matching.h"
#include "app/object_selection.h"
#include "app/fit_option.h"
#include "canvas/pixel_ratio.h"
#include "drawing/orbit_layer.h"
#include "encode/file_format.h"
#include "encode/video_encoder.h"
#include "encode/video_size.h"
#include "picture/window_layout.h"
#include "picture/zoom.h"

namespace {

constexpr PictureSize kDefaultSize = {kDefaultPictureWidth, kDefaultPictureHeight};

// The settings that the headless commands share: which objects, the scale,
// the picture size and the dates.
struct HeadlessSettings {
  DateRange dates;
  std::vector<int> objects;  // catalogue indices, in the order asked
  std::vector<bool> ticked;
  double scale = kDefaultScale;
  PictureSize size = kDefaultSize;
  ViewCentre centre;
  LoadedRequest loaded;
};

// The orbit files of --elements, then the local copies --catalogue names,
// read alike from here on. A name without a copy sets `error`.
std::vector<std::string> ElementFiles(const QCommandLineParser& parser, const CommandOptions& o,
                                      std::string& error) {
  std::vector<std::string> files;
  for (const QString& file : parser.values(o.elements)) files.push_back(ArgumentBytes(file));
  for (const QString& name : parser.values(o.catalogue)) {
    const Result<std::string> copy = DownloadedCatalogue(ArgumentBytes(name));
    if (!copy) {
      if (error.empty()) error = "--catalogue: " + copy.Reason();
      continue;
    }
    files.push_back(*copy);
  }
  return files;
}

// --objects when orbit files are given: each item a built-in object if it
// names one, else a body the files must hold; "all" means both lists whole.
Result<std::vector<int>> SplitObjectList(const std::string& list, std::span<const std::string> names,
                                         LoadedRequest& loaded) {
  // "all" in any case, as SelectObjectList reads it.
  if (FoldedName(TrimBlanks(list)) == "all") {
    loaded.all = true;
    return SelectObjectList(list, names);
  }
  std::vector<int> objects;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string item(TrimBlanks(std::string_view(list).substr(
        start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (item.empty()) return Result<std::vector<int>>::Fail("'" + list + "' names no object between commas");
    const Result<std::vector<int>> builtIn = SelectObjectList(item, names);
    if (builtIn) {
      for (const int index : *builtIn) {
        if (std::find(objects.begin(), objects.end(), index) == objects.end()) objects.push_back(index);
      }
    } else {
      loaded.names.push_back(item);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return Result<std::vector<int>>::Ok(std::move(objects));
}

// Which bodies a command works on: --objects and the orbit files.
struct BodyChoice {
  std::optional<std::vector<int>> objects;  // the built-in ones named, if --objects is given
  LoadedRequest loaded;
};

BodyChoice ReadBodyChoice(const QCommandLineParser& parser, const CommandOptions& o,
                          const CatalogueSnapshot& catalogue, std::string& error) {
  BodyChoice choice;
  choice.loaded.files = ElementFiles(parser, o, error);
  choice.objects = ReadOption<std::vector<int>>(
      parser, o.objects,
      [&](const std::string& text) {
        return choice.loaded.Any() ? SplitObjectList(text, catalogue.names, choice.loaded)
                                   : SelectObjectList(text, catalogue.names);
      },
      error);
  return choice;
}

// Reads the shared settings; on a refused value sets `error`.
HeadlessSettings ReadHeadlessSettings(const QCommandLineParser& parser, const CommandOptions& o,
                                      const CatalogueSnapshot& catalogue, const CalendarDate& today,
                                      std::string& error) {
  const auto date = ReadOption<CalendarDate>(parser, o.date, ParseDate, error);
  BodyChoice choice = ReadBodyChoice(parser, o, catalogue, error);
  LoadedRequest& loaded = choice.loaded;
  const std::optional<std::vector<int>>& objects = choice.objects;
  const auto scale = ReadOption<double>(parser, o.scale, ParseScale, error);
  const auto to = ReadOption<CalendarDate>(parser, o.to, ParseDate, error);
  const auto step = ReadOption<std::int32_t>(
      parser, o.rangeStep, [](const std::string& t) { return ParseDays(t, kMaxStepDays, false); },
      error);
  const auto size = ReadOption<PictureSize>(parser, o.size, ParseSize, error);
  const auto centre = ReadOption<ViewCentre>(
      parser, o.centre,
      [&](const std::string& text) {
        Result<ViewCentre> builtIn = ParseCentre(text, catalogue.names);
        if (builtIn || !loaded.Any()) return builtIn;
        // Not a built-in name: a body of the orbit files, found when they are read.
        loaded.centre = std::string(TrimBlanks(text));
        return Result<ViewCentre>::Ok(ViewCentre{});
      },
      error);

  HeadlessSettings settings;
  if (!error.empty()) return settings;
  settings.dates.from = date.value_or(today);
  settings.dates.to = to.value_or(settings.dates.from);
  settings.dates.step = step.value_or(1);
  if (step && !to) {
    error = "--step needs --to: a step makes sense only for a range";
  } else if (!settings.dates.Contains(settings.dates.from)) {
    error = "--to " + FormatDate(settings.dates.to) + " lies " +
            (settings.dates.step > 0 ? "before" : "after") + " --date " +
            FormatDate(settings.dates.from) + ": the step must go toward it";
  }
  settings.ticked = catalogue.defaultTicks;
  if (objects) {
    settings.objects = *objects;
    settings.ticked.assign(catalogue.names.size(), false);
    for (const int index : *objects) settings.ticked[static_cast<std::size_t>(index)] = true;
  } else {
    settings.objects = TickedIndices(catalogue.defaultTicks);
  }
  settings.scale = scale.value_or(kDefaultScale);
  settings.size = size.value_or(kDefaultSize);
  settings.centre = centre.value_or(ViewCentre{});
  settings.loaded = std::move(loaded);
  // Without --objects the files' bodies all follow the default objects.
  if (settings.loaded.Any() && !objects) settings.loaded.all = true;
  return settings;
}

// With --fit, the scale and centre that show every selected object on the
// first date; sets `error` when --scale is given too.
void ApplyFit(const QCommandLineParser& parser, const CommandOptions& o,
              const CatalogueSnapshot& catalogue, bool truePositions, HeadlessSettings& settings,
              std::string& error) {
  if (!error.empty() || !parser.isSet(o.fit)) return;
  if (parser.isSet(o.scale)) {
    error = "--fit chooses the scale: leave out --scale";
    return;
  }
  const auto view = FitTicked(catalogue, settings.ticked, JulianDayOf(settings.dates.from), truePositions,
                              settings.size.width, settings.size.height, settings.centre);
  if (!view) return;  // nothing to fit: the default view
  settings.scale = view->scale;
  if (settings.centre.on == ViewCentre::On::Sun) {
    settings.centre.on = ViewCentre::On::Point;
    settings.centre.xAu = view->centre.xAu;
    settings.centre.yAu = view->centre.yAu;
  }
}

Result<TableFormat> ParseTableFormat(const std::string& name) {
  if (name == "tsv") return Result<TableFormat>::Ok(TableFormat::Tsv);
  if (name == "csv") return Result<TableFormat>::Ok(TableFormat::Csv);
  if (name == "json") return Result<TableFormat>::Ok(TableFormat::Json);
  return Result<TableFormat>::Fail("'" + name + "' is not one of tsv, csv, json");
}

// --colour-by, --only, --h-max and --known; nullopt when none is given.
std::optional<PopulationStyle> ReadPopulationStyle(const QCommandLineParser& parser, const CommandOptions& o,
                                                   std::string& error) {
  if (!parser.isSet(o.colourBy) && !parser.isSet(o.only) && !parser.isSet(o.hMax) && !parser.isSet(o.known)) {
    return std::nullopt;
  }
  PopulationStyle style;
  if (parser.isSet(o.colourBy)) {
    const std::string name = ArgumentBytes(parser.value(o.colourBy));
    const std::optional<ColourBy> by = ColourByNamed(name);
    if (!by) {
      error = "--colour-by: " + Quoted(name) + " is not one of class, neo, size, discovery";
      return std::nullopt;
    }
    style.colourBy = *by;
  }
  if (parser.isSet(o.only)) {
    const std::string list = ArgumentBytes(parser.value(o.only));
    std::string_view unknown;
    const std::optional<std::uint16_t> classes = ClassesNamed(list, &unknown);
    if (!classes) {
      error = "--only: " + Quoted(unknown) +
              " is not a class (atira, aten, apollo, amor, mars-crosser, inner-belt, middle-belt, outer-belt, "
              "hilda, trojan, centaur, tno, comet, neo, belt)";
      return std::nullopt;
    }
    style.classes = *classes;
  }
  if (parser.isSet(o.hMax)) {
    const std::string text = ArgumentBytes(parser.value(o.hMax));
    const Result<double> h = ReadDecimal(text);
    if (!h || !std::isfinite(*h) || *h < -10 || *h > 50) {
      error = "--h-max: " + Quoted(text) + " is not a magnitude from -10 to 50";
      return std::nullopt;
    }
    style.hMax = *h;
  }
  style.known = parser.isSet(o.known);
  return style;
}

// --quality as a CRF for the codec: low, medium and high are sizes that
// keep one-pixel lines and labels legible at each level of care.
Result<int> ParseQuality(const std::string& text, VideoCodec codec) {
  const bool h264 = codec == VideoCodec::H264;
  if (text == "low") return Result<int>::Ok(DefaultCrf(codec) + (h264 ? 6 : 8));
  if (text == "medium") return Result<int>::Ok(DefaultCrf(codec));
  if (text == "high") return Result<int>::Ok(DefaultCrf(codec) - (h264 ? 4 : 6));
  const Result<std::int64_t> crf = ReadWholeInt(text);
  const int most = h264 ? 51 : 63;
  if (!crf || *crf < 0 || *crf > most) {
    return Result<int>::Fail(Quoted(text) + " is not low, medium, high or a CRF number from 0 to " +
                             std::to_string(most));
  }
  return Result<int>::Ok(static_cast<int>(*crf));
}

}  // namespace

CommandLine Failure(std::string why) {
  CommandLine result;
  result.mode = RunMode::Error;
  result.text = std::move(why);
  return result;
}

CommandLine WindowCommand(const QCommandLineParser& parser, const CommandOptions& o,
                          const CatalogueSnapshot& catalogue) {
  std::string error;
  const auto date = ReadOption<CalendarDate>(parser, o.date, ParseDate, error);
  const auto ticked = ReadOption<std::vector<bool>>(
      parser, o.objects,
      [&catalogue](const std::string& text) { return SelectObjects(text, catalogue.names); },
      error);
  const auto scale = ReadOption<double>(parser, o.scale, ParseScale, error);
  const auto step = ReadOption<std::int32_t>(
      parser, o.windowStep, [](const std::string& t) { return ParseDays(t, kMaxStepDays, true); },
      error);
  const std::optional<PopulationStyle> style = ReadPopulationStyle(parser, o, error);
  if (!error.empty()) return Failure(error);

  CommandLine result;
  result.mode = RunMode::Window;
  result.window.date = date;
  result.window.ticked = ticked;
  result.window.scale = scale;
  result.window.noBelts = parser.isSet(o.noBelts);
  result.window.step = step;
  result.window.animate = parser.isSet(o.animate);
  result.window.truePositions = parser.isSet(o.truePositions);
  result.window.population = style;
  result.windowElements = ElementFiles(parser, o, error);
  if (!error.empty()) return Failure(error);
  return result;
}

CommandLine RenderCommand(const QCommandLineParser& parser, const CommandOptions& o,
                          const CatalogueSnapshot& catalogue, const CalendarDate& today) {
  std::string error;
  HeadlessSettings settings = ReadHeadlessSettings(parser, o, catalogue, today, error);
  ApplyFit(parser, o, catalogue, parser.isSet(o.truePositions), settings, error);
  if (!error.empty()) return Failure(error);
  bool english = false;
  if (parser.isSet(o.language)) {
    const std::string language = ArgumentBytes(parser.value(o.language));
    if (language == "en") {
      english = true;
    } else if (language != "ru") {
      return Failure("--language: '" + language + "' is not one of ru, en");
    }
  }

  const auto pixelRatio = ReadOption<double>(parser, o.pixelRatio, ParsePixelRatio, error);
  if (!error.empty()) return Failure(error);
  const double ratio = pixelRatio.value_or(1.0);
  if (DeviceSide(settings.size.width, ratio) > kMaxDeviceSide ||
      DeviceSide(settings.size.height, ratio) > kMaxDeviceSide) {
    return Failure("--pixel-ratio: the picture would be larger than " +
                   std::to_string(kMaxDeviceSide) + " pixels a side");
  }

  const QString output = parser.value(o.output);
  if (!parser.isSet(o.output) || output.isEmpty()) {
    return Failure("render needs an output file: -o FILE");
  }
  const auto fps = ReadOption<std::int32_t>(
      parser, o.fps,
      [](const std::string& t) {
        return ParseFramesPerSecond(t, kMinFramesPerSecond, kMaxFramesPerSecond);
      },
      error);
  const std::optional<PopulationStyle> style = ReadPopulationStyle(parser, o, error);
  if (!error.empty()) return Failure(error);
  CommandLine result;
  result.mode = RunMode::Render;
  result.render = {settings.dates,
                   std::move(settings.ticked),
                   !parser.isSet(o.noBelts),
                   settings.scale,
                   settings.size,
                   settings.centre,
                   ArgumentBytes(output)};
  result.render.truePositions = parser.isSet(o.truePositions);
  result.render.pixelRatio = ratio;
  result.render.loaded = std::move(settings.loaded);
  result.render.overlays = {parser.isSet(o.stamp), parser.isSet(o.scaleBar), parser.isSet(o.legend),
                            parser.isSet(o.declutter), parser.isSet(o.edgeMarkers)};
  result.render.title = ArgumentBytes(parser.value(o.title));
  result.render.english = english;
  result.render.populationStyle = style.value_or(PopulationStyle{});
  // The output's type, and what it asks of the other settings, are checked
  // before anything is drawn.
  std::string formatError;
  const FileFormatRow* format = FormatRowOfOutput(result.render.output, formatError);
  if (!format) return Failure("-o: " + formatError);
  if (format->IsVideo()) {
    if (HasFrameField(result.render.output)) {
      return Failure("-o: '" + result.render.output +
                     "' is a video, one file for the whole range: no frame-number field");
    }
    // The video is made at the device size; what its codec cannot take is
    // refused before anything is drawn.
    const int width = DeviceSide(settings.size.width, ratio);
    const int height = DeviceSide(settings.size.height, ratio);
    const VideoCodec codec = *format->videoCodec;
    if (const std::string why = VideoSizeRefusal(codec, width, height); !why.empty()) {
      return Failure((ratio == 1 ? "--size: " : "--size and --pixel-ratio: ") + why);
    }
    result.render.framesPerSecond = fps.value_or(result.render.framesPerSecond);
    if (parser.isSet(o.quality)) {
      const Result<int> crf = ParseQuality(ArgumentBytes(parser.value(o.quality)), codec);
      if (!crf) return Failure("--quality: " + crf.Reason());
      result.render.videoCrf = *crf;
    }
    return result;
  }
  if (parser.isSet(o.quality)) {
    return Failure("--quality: only a video (" +
                   ExtensionList([](const FileFormatRow& row) { return row.IsVideo(); }) + ") has a quality");
  }
  if (fps) {
    return Failure("--fps: only a video (" +
                   ExtensionList([](const FileFormatRow& row) { return row.IsVideo(); }) +
                   ") has a frame rate");
  }
  // A bad file-name pattern is bad input: refuse it before anything is drawn.
  if (HasFrameField(result.render.output) || settings.dates.from != settings.dates.to) {
    const Result<FramePattern> pattern = FramePattern::Parse(result.render.output);
    if (!pattern) return Failure("-o: " + pattern.Reason());
  }
  return result;
}

CommandLine PositionsCommand(const QCommandLineParser& parser, const CommandOptions& o,
                             const CatalogueSnapshot& catalogue, const CalendarDate& today) {
  std::string error;
  HeadlessSettings settings = ReadHeadlessSettings(parser, o, catalogue, today, error);
  ApplyFit(parser, o, catalogue, parser.isSet(o.truePositions), settings, error);
  const auto format = ReadOption<TableFormat>(parser, o.format, ParseTableFormat, error);
  if (!error.empty()) return Failure(error);

  CommandLine result;
  result.mode = RunMode::Positions;
  result.positions = {settings.dates, std::move(settings.objects), settings.scale, settings.size,
                      format.value_or(TableFormat::Tsv)};
  result.positions.truePositions = parser.isSet(o.truePositions);
  result.positions.centre = settings.centre;
  result.positions.loaded = std::move(settings.loaded);
  return result;
}

CommandLine EventsCommand(const QCommandLineParser& parser, const CommandOptions& o,
                          const CatalogueSnapshot& catalogue) {
  std::string error;
  const auto from = ReadOption<CalendarDate>(parser, o.from, ParseDate, error);
  const auto to = ReadOption<CalendarDate>(parser, o.until, ParseDate, error);
  BodyChoice choice = ReadBodyChoice(parser, o, catalogue, error);
  const auto families = ReadOption<EventFamilies>(parser, o.kinds, ParseEventFamilies, error);
  std::string withLoaded;
  const auto with = ReadOption<std::optional<int>>(
      parser, o.with,
      [&](const std::string& text) {
        Result<int> builtIn = SelectObject(TrimBlanks(text), catalogue.names);
        if (builtIn) return Result<std::optional<int>>::Ok(*builtIn);
        if (!choice.loaded.Any()) return Result<std::optional<int>>::Fail(builtIn.Error());
        // Not a built-in name: a body of the orbit files, found when they are read.
        withLoaded = std::string(TrimBlanks(text));
        return Result<std::optional<int>>::Ok(std::nullopt);
      },
      error);
  const auto format = ReadOption<TableFormat>(parser, o.format, ParseTableFormat, error);
  if (!error.empty()) return Failure(error);
  if (!from || !to) return Failure("events needs the days to search: --from DATE --to DATE");
  if (*to < *from) {
    return Failure("--to " + FormatDate(*to) + " lies before --from " + FormatDate(*from));
  }
  if (static_cast<std::int64_t>(to->year) - from->year > kMaxEventYears) {
    return Failure("--to: a search covers at most " + std::to_string(kMaxEventYears) + " years");
  }

  CommandLine result;
  result.mode = RunMode::Events;
  result.events.from = *from;
  result.events.to = *to;
  result.events.objects =
      choice.objects ? *choice.objects : TickedIndices(catalogue.defaultTicks);
  result.events.families = families.value_or(kAllEventFamilies);
  if (with) result.events.with = *with;
  result.events.withLoaded = std::move(withLoaded);
  result.events.format = format.value_or(TableFormat::Tsv);
  result.events.loaded = std::move(choice.loaded);
  // Without --objects the files' bodies all follow the default objects.
  if (result.events.loaded.Any() && !choice.objects) result.events.loaded.all = true;
  return result;
}

CommandLine ListCommand(const QCommandLineParser& parser, const CommandOptions& o) {
  std::string error;
  const auto format = ReadOption<TableFormat>(parser, o.format, ParseTableFormat, error);
  if (!error.empty()) return Failure(error);
  CommandLine result;
  result.mode = RunMode::List;
  result.listFormat = format.value_or(TableFormat::Tsv);
  result.listElements = ElementFiles(parser, o, error);
  if (!error.empty()) return Failure(error);
  return result;
}

CommandLine UpdateCommand(const QCommandLineParser& parser, const CommandOptions& o) {
  std::string error;
  const auto timeout = ReadOption<std::int32_t>(
      parser, o.timeout,
      [](const std::string& t) {
        Result<std::int32_t> seconds = ParseDays(t, 3600, false);
        if (seconds && *seconds < 0) return Result<std::int32_t>::Fail("'" + t + "' is not a number of seconds within 1..3600");
        return seconds;
      },
      error);
  if (!error.empty()) return Failure(error);
  CommandLine result;
  result.mode = RunMode::Update;
  for (const QString& name : parser.positionalArguments()) result.update.names.push_back(ArgumentBytes(name));
  result.update.stallSeconds = timeout.value_or(30);
  result.update.force = parser.isSet(o.force);
  if (parser.isSet(o.url)) {
    if (result.update.names.size() != 1) return Failure("--url replaces the URL of one source: name exactly one");
    result.update.url = ArgumentBytes(parser.value(o.url));
  }
  return result;
}
