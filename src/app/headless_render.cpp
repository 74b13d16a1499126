#include "app/headless_render.h"

#include "app/loaded_selection.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "app/frame_pattern.h"
#include "app/png_sequence.h"
#include "app/progress_line.h"
#include "canvas/pixel_ratio.h"
#include "encode/file_format.h"
#include "encode/output_target.h"
#include "encode/video_encoder.h"
#include "model/conic_place.h"
#include "model/population_loading.h"
#include "model/true_model.h"
#include "canvas/qt_text.h"
#include "picture/object_names.h"
#include "picture/overlay_text.h"
#include "picture/picture_file.h"
#include "picture/ui_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

bool StopRequested(const RenderControl& control) {
  return control.stopRequested && control.stopRequested();
}

CommandError Stopped(std::int64_t done, std::int64_t total, const char* what) {
  return {kExitFailed,
          "stopped: " + std::to_string(done) + " of " + std::to_string(total) + " frames " + what};
}

CommandError CannotWrite(const std::string& name, const std::string& reason) {
  return {kExitFailed, "cannot write '" + name + "': " + reason};
}

// A frame's failure, named by its number and date, with a word on the
// frames before it.
CommandError FrameFailed(CommandError error, std::int64_t frame, const DateRange& dates) {
  CalendarDate date = dates.from;
  for (std::int64_t k = 0; k < frame; ++k) date = StepDate(date, dates.step);
  error.message = "frame " + std::to_string(frame) + " (" + FormatDate(date) +
                  "): " + error.message + (frame > 0 ? "; the frames before it are kept" : "");
  return error;
}

// One SVG document written through OutputTarget.
CommandError SaveSvg(const Scene& scene, const std::string& name) {
  OutputStatus error;
  const std::unique_ptr<OutputTarget> file = OutputTarget::Open(name, error);
  if (file) {
    const QByteArray svg = SvgDocument(scene);
    if (svg.isEmpty()) {
      error = file->Abandon("the SVG generator failed");
    } else {
      file->Write(svg.constData(), static_cast<std::size_t>(svg.size()));
      error = file->Commit();
    }
  }
  return {error.status, error.message};
}

CommandError RenderVideo(const RenderJob& job, VideoCodec codec, const RenderControl& control) {
  // The encoder writes the file itself, beside it and then in its place:
  // only a regular file (or a new name) may take a video.
  // "%%" stands for "%" here as in every other name.
  const std::string output = LiteralName(job.output);
  struct stat status = {};
  if (::stat(output.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
    return {kExitBadInput, "-o: '" + output + "' is not a regular file: a video needs one"};
  }
  VideoSettings settings;
  settings.codec = codec;
  // The frames are drawn at the pixel ratio: the video takes their size.
  settings.width = DeviceSide(job.size.width, job.pixelRatio);
  settings.height = DeviceSide(job.size.height, job.pixelRatio);
  settings.framesPerSecond = job.framesPerSecond;
  settings.crf = job.videoCrf.value_or(-1);
  std::string error;
  std::unique_ptr<VideoEncoder> video = VideoEncoder::Create(output, settings, error);
  if (!video) return CannotWrite(output, error);

  HeadlessScene scene(job);
  if (!scene.Ready()) return {kExitFailed, NotEnoughMemory(job.size)};
  const std::int64_t total = DatesIn(job.dates);
  ProgressLine progress(stderr, control.showProgress && total > 1, total);
  std::int64_t done = 0;
  for (CalendarDate date = job.dates.from; job.dates.Contains(date);
       date = StepDate(date, job.dates.step)) {
    if (StopRequested(control)) break;
    if (!video->AddFrame(PixelsOf(scene.Draw(date)), error)) {
      progress.End();
      return CannotWrite(output, error);  // the encoder removes the file
    }
    progress.Update(++done);
  }
  progress.End();
  if (done == 0) return Stopped(0, total, "encoded: no video written");
  if (!video->Finish(error)) return CannotWrite(output, error);
  return done < total ? Stopped(done, total, "in the video") : CommandError{};
}

CommandError RenderPictures(const RenderJob& job, FileFormat format,
                            const RenderControl& control) {
  std::optional<FramePattern> pattern;
  if (HasFrameField(job.output) || job.dates.from != job.dates.to) {
    Result<FramePattern> parsed = FramePattern::Parse(job.output);
    if (!parsed) return {kExitBadInput, "-o: " + parsed.Reason()};
    pattern = std::move(parsed).Value();
  }

  // An SVG document is drawn from the scene's drawing operations, not its pixels.
  HeadlessScene scene(job, format != FileFormat::Svg);
  if (!scene.Ready()) return {kExitFailed, NotEnoughMemory(job.size)};
  const std::int64_t total = DatesIn(job.dates);
  PngSequenceWriter pngs(job.threads, total == 1);
  std::int64_t svgs = 0;
  ProgressLine progress(stderr, control.showProgress && total > 1, total);
  std::int64_t frame = 0;
  bool stopped = false;
  for (CalendarDate date = job.dates.from; job.dates.Contains(date);
       date = StepDate(date, job.dates.step), ++frame) {
    if (StopRequested(control)) {
      stopped = true;
      break;
    }
    const std::string name = pattern ? pattern->Name(frame) : LiteralName(job.output);
    CommandError error;
    if (format == FileFormat::Svg) {
      scene.Draw(date);
      error = SaveSvg(scene.View(), name);
      if (!error.Failed()) ++svgs;
    } else {
      error = pngs.Add(scene.Draw(date), name);
    }
    if (error.Failed()) {
      progress.End();
      // Frames still being encoded are dropped unwritten; those written stay.
      // PNG files are written in order, so the failed one follows them.
      const std::int64_t failed =
          format == FileFormat::Svg ? frame : static_cast<std::int64_t>(pngs.Written().size());
      return pattern ? FrameFailed(std::move(error), failed, job.dates) : error;
    }
    progress.Update(static_cast<std::int64_t>(pngs.Written().size()) + svgs);
  }
  if (CommandError error = pngs.Finish(); error.Failed()) {
    progress.End();
    return pattern ? FrameFailed(std::move(error), static_cast<std::int64_t>(pngs.Written().size()),
                                 job.dates)
                   : error;
  }
  const auto written = static_cast<std::int64_t>(pngs.Written().size()) + svgs;
  progress.Update(written);
  progress.End();
  return stopped ? Stopped(written, total, "written") : CommandError{};
}

// Each file as the window takes it: a few bodies one by one (drawn with
// --objects all, the default), a larger file as one population of points,
// drawn whatever --objects names. The bodies that --objects and --centre
// name are found in the same reading. Gives why a file or a name was refused.
CommandError LoadRenderedFiles(RenderJob& job, std::vector<LoadedFileReport>& reports) {
  std::vector<std::string> names = job.loaded.names;
  if (!job.loaded.centre.empty()) names.push_back(job.loaded.centre);
  LoadedNameFinder finder(names);
  for (const std::string& path : job.loaded.files) {
    const std::string fileName(LoadedFileName(path));
    auto population = std::make_shared<Population>();
    PopulationLoad load;
    if (names.empty()) {
      load = LoadPopulation(path, *population, kMostListed + 1);
    } else {
      // Row by row, so that every body can be asked whether it is named.
      std::uint64_t ordinal = 0;
      Status stored = Status::Ok();
      load.report = ReadOrbitFile(
          path,
          [&](const OrbitRow& row) {
            LoadedBody body = LoadedBodyOf(row, ordinal++);
            finder.Offer(body);
            if (load.firstBodies.size() <= kMostListed) load.firstBodies.push_back(std::move(body));
            // Elements that describe no orbit are left out, as a loading leaves them.
            const Result<Population::PreparedOrbit> prepared = Population::Prepare(row);
            if (prepared && stored) {
              stored = population->AppendPrepared(prepared->body, row.name, row.designation, prepared->unbound);
            }
          },
          {}, [&](const SkippedRow& row) { finder.OfferSkipped(fileName, row); });
      if (!stored) return {kExitFailed, fileName + ": too many orbits to hold (" + stored.Reason() + ")"};
    }
    reports.push_back({fileName, load.report});
    if (!load.report.error.empty()) {
      // Memory that ran out is a fault of the run, not of the file.
      return {load.outOfResources ? kExitFailed : kExitBadInput, fileName + ": " + load.report.error};
    }
    if (load.firstBodies.size() > kMostListed) {
      job.populations.push_back(std::move(population));
    } else if (job.loaded.all) {
      for (LoadedBody& body : load.firstBodies) job.loadedBodies.push_back(std::move(body));
    }
  }
  if (names.empty()) return {};
  LoadedSelection chosen = finder.Result();
  SuggestNames(chosen, names, LoadBuiltInCatalogue().names);
  if (!chosen.error.empty()) return {kExitBadInput, chosen.error};
  if (!job.loaded.centre.empty()) {
    job.loadedCentre = chosen.bodies.back();
    chosen.bodies.pop_back();
  }
  // A named body of a small file drawn with --objects all is drawn once.
  for (LoadedBody& body : chosen.bodies) {
    const bool drawn = std::any_of(job.loadedBodies.begin(), job.loadedBodies.end(),
                                   [&](const LoadedBody& b) { return b.designation == body.designation; });
    if (!drawn) job.loadedBodies.push_back(std::move(body));
  }
  return {};
}

}  // namespace

HeadlessScene::HeadlessScene(const RenderJob& job, bool pixels) {
  auto bodies = std::make_shared<BodySet>(*LoadBuiltInCatalogue().bodies);
  {
    // The picture's words in the language asked for, whatever the user's:
    // Russian is the catalogue's own, English comes from the translation.
    QTranslator translator;
    const bool english = job.english && LoadTranslation(translator, {QStringLiteral("en")}) &&
                         QCoreApplication::installTranslator(&translator);
    if (english) {
      std::vector<std::string> labels;
      for (std::size_t i = 0; i < bodies->Size(); ++i) {
        labels.push_back(ObjectLabel(bodies->Name(i), bodies->Label(i)));
      }
      // Labels that do not fit leave the catalogue's own, which still name every body.
      static_cast<void>(bodies->SetLabels(labels));
    }
    scene_.SetOverlayWords(TranslatedOverlayWords(ToQString(job.title)));
    if (english) QCoreApplication::removeTranslator(&translator);
  }
  scene_.SetBodies(std::move(bodies));
  scene_.SetOverlays(job.overlays);
  if (pixels) {
    scene_.Resize(job.size.width, job.size.height, job.pixelRatio);
  } else {
    scene_.ResizeWithoutPixels(job.size.width, job.size.height);
  }
  // QImage gives a null image when its pixels cannot be allocated.
  ready_ = !scene_.Frame().isNull() && !scene_.OrbitLayer().Image().isNull();
  if (!ready_) return;
  scene_.SetScale(job.scale);
  scene_.SetPositionModel(job.truePositions ? ModelChoice::True : ModelChoice::BuiltIn);
  std::vector<bool> ticked = job.ticked;
  ticked.resize(scene_.Bodies().Size());
  // The loaded bodies are all drawn, each with its orbit, marker and label.
  ticked.resize(scene_.Bodies().Size() + scene_.AddLoadedBodies(job.loadedBodies), true);
  scene_.SetPopulationStyle(job.populationStyle);
  for (const std::shared_ptr<const Population>& population : job.populations) {
    scene_.AddPopulation(population);
  }
  centre_ = job.centre;
  loadedCentre_ = job.loadedCentre;
  scene_.DrawOrbits(ticked, job.belts);
}

const QImage& HeadlessScene::Draw(const CalendarDate& date) {
  if (ready_) {
    scene_.SetDisplayedDay(JulianDayOf(date));
    // A new centre moves the Sun; the orbit layer then follows it.
    if (loadedCentre_) {
      scene_.SetOffset(ConicCentringOffset(loadedCentre_->orbit, scene_.DisplayedDay(), scene_.Scale(),
                                           scene_.Centre()));
    } else {
      scene_.SetOffset(CentreOffset(centre_, scene_.Model(), scene_.DisplayedDay(), scene_.Scale(),
                                    scene_.Centre()));
    }
    scene_.DrawPositions();
  }
  return scene_.Frame();
}

std::string NotEnoughMemory(const PictureSize& size) {
  return "not enough memory for a " + std::to_string(size.width) + "\u00D7" +
         std::to_string(size.height) + " picture";
}

CommandError RunRender(const RenderJob& asked, const RenderControl& control) {
  std::string formatError;
  const FileFormatRow* format = FormatRowOfOutput(asked.output, formatError);
  if (!format) return {kExitBadInput, "-o: " + formatError};
  RenderJob job = asked;
  if (job.loaded.Any()) {
    // The orbit files are read, each once, and the names in them found,
    // before a frame is drawn.
    std::vector<LoadedFileReport> reports;
    const CommandError error = LoadRenderedFiles(job, reports);
    if (control.note) {
      for (const std::string& note : SkippedRowsNotes(reports)) control.note(note);
    }
    if (error.Failed()) return error;
  }
  return format->IsVideo() ? RenderVideo(job, *format->videoCodec, control)
                           : RenderPictures(job, format->format, control);
}
