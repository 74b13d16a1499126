#include "app/headless_render.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>

#include "canvas/svg_elements.h"
#include "encode/video_reader.h"
#include "qt_application.h"
#include "view/control_panel.h"
#include "view/true_positions_wait.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "picture/picture_file.h"
#include "picture/zoom.h"

namespace {

constexpr CalendarDate kFeb9 = {2017, 2, 9};

RenderJob DefaultJob(const CalendarDate& date) {
  RenderJob job;
  job.dates = {date, date, 1};
  job.ticked = LoadBuiltInCatalogue().defaultTicks;
  job.size = {872, 778};
  return job;
}

// The window as the program shows it, its first show done.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    form = std::make_unique<MainWindow>();
    form->show();
  }
  QImage WindowFrame() const { return form->ShownScene().Frame().copy(); }
  std::unique_ptr<MainWindow> form;
};

}  // namespace

TEST_F(WindowTest, HeadlessPictureEqualsTheWindowsDrawingArea) {
  form->Panel().DayField()->setText("9");
  form->Panel().MonthField()->setText("2");
  form->Panel().YearField()->setText("2017");
  form->RedrawAll();
  const QImage window = WindowFrame();
  ASSERT_EQ(window.size(), QSize(872, 778));

  HeadlessScene scene(DefaultJob(kFeb9));
  const QImage headless = scene.Draw(kFeb9);
  EXPECT_EQ(headless, window);
  // Not trivially equal: Encke's marker (its colour $7FFFFF) sits at (434, 350).
  EXPECT_EQ(headless.pixelColor(434, 350), QColor(255, 255, 127));
}

TEST_F(WindowTest, OptionsAndAnimationStepsMatchTheHeadlessRange) {
  WindowOptions options;
  options.date = CalendarDate{2016, 2, 20};
  options.ticked = std::vector<bool>(36, true);
  options.scale = 120.0;
  options.noBelts = true;
  options.step = 5;
  options.animate = true;
  form->Apply(options);
  EXPECT_EQ(form->Panel().DayField()->text(), "20");
  EXPECT_EQ(form->Panel().MonthField()->text(), "2");
  EXPECT_EQ(form->Panel().YearField()->text(), "2016");
  EXPECT_EQ(form->Panel().Objects()->Ticks(), std::vector<bool>(36, true));
  EXPECT_EQ(form->ShownScene().Scale(), 120.0);
  EXPECT_FALSE(form->Panel().BeltsCheckBox()->isChecked());
  EXPECT_EQ(form->Panel().StepField()->text(), "5");
  EXPECT_TRUE(form->AnimationRunning());
  form->AnimationTimer().stop();  // the steps below are taken by hand

  RenderJob job = DefaultJob(*options.date);
  job.ticked = *options.ticked;
  job.scale = 120.0;
  job.belts = false;
  std::vector<QImage> window = {WindowFrame()};
  for (int k = 0; k < 4; ++k) {  // across 29 February 2016
    form->AnimationStep();
    window.push_back(WindowFrame());
  }
  EXPECT_EQ(form->Panel().DayField()->text(), "11");
  EXPECT_EQ(form->Panel().MonthField()->text(), "3");

  HeadlessScene scene(job);
  CalendarDate date = *options.date;
  for (std::size_t k = 0; k < window.size(); ++k, date = StepDate(date, 5)) {
    EXPECT_EQ(scene.Draw(date), window[k]) << "frame " << k;
  }
}

TEST_F(WindowTest, TruePositionsOptionTicksTheCheckBoxAndMatchesTheHeadlessPicture) {
  WindowOptions options;
  options.date = CalendarDate{1986, 2, 9};
  options.ticked = std::vector<bool>(36, true);
  options.truePositions = true;
  form->Apply(options);
  EXPECT_TRUE(form->Panel().TruePositionsCheckBox()->isChecked());
  EXPECT_EQ(form->ShownScene().Choice(), ModelChoice::True);
  // The window draws provisional places while the paths are integrated on
  // another thread, then the exact ones: those are the headless picture's.
  ASSERT_TRUE(WaitForTruePositions(*form));

  RenderJob job = DefaultJob(*options.date);
  job.ticked = *options.ticked;
  job.truePositions = true;
  const QImage truePositions = HeadlessScene(job).Draw(*options.date).copy();
  EXPECT_EQ(truePositions, WindowFrame());
  job.truePositions = false;
  EXPECT_NE(HeadlessScene(job).Draw(*options.date), truePositions);
}

TEST_F(WindowTest, NoOptionsLeaveTheWindowAsItsFirstShowSetIt) {
  const QString day = form->Panel().DayField()->text();
  form->Apply(WindowOptions{});
  EXPECT_EQ(form->Panel().DayField()->text(), day);
  EXPECT_EQ(form->ShownScene().Scale(), 60.0);
  EXPECT_TRUE(form->Panel().BeltsCheckBox()->isChecked());
  EXPECT_FALSE(form->Panel().TruePositionsCheckBox()->isChecked());
  EXPECT_FALSE(form->AnimationRunning());
}

class RunRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    ASSERT_TRUE(dir.isValid());
  }
  std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
  QStringList Files() const {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir;
};

TEST_F(RunRenderTest, WritesOnePngThatReadsBackAsThePicture) {
  RenderJob job = DefaultJob(kFeb9);
  job.output = Path("feb9.png");
  const CommandError error = RunRender(job);
  ASSERT_FALSE(error.Failed()) << error.message;
  EXPECT_EQ(Files(), QStringList{"feb9.png"});
  QImage written(QString::fromStdString(job.output), "PNG");
  HeadlessScene scene(job);
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), scene.Draw(kFeb9));
}

TEST_F(RunRenderTest, NumbersTheFramesOfARange) {
  RenderJob job = DefaultJob(kFeb9);
  job.dates = {kFeb9, {2017, 3, 1}, 10};  // 9 and 19 February, 1 March
  job.size = {64, 48};
  job.output = Path("f%04d.png");
  const CommandError error = RunRender(job);
  ASSERT_FALSE(error.Failed()) << error.message;
  EXPECT_EQ(Files(), (QStringList{"f0000.png", "f0001.png", "f0002.png"}));
  HeadlessScene scene(job);
  QImage last(dir.filePath("f0002.png"), "PNG");
  EXPECT_EQ(last.convertToFormat(QImage::Format_RGB32), scene.Draw({2017, 3, 1}));
}

TEST_F(RunRenderTest, AFailedFrameKeepsTheFramesBeforeItAndNamesIt) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("f2"));  // frame 2 cannot be written
  RenderJob job = DefaultJob(kFeb9);
  job.dates = {kFeb9, {2017, 3, 1}, 5};
  job.size = {32, 32};
  job.output = Path("f%d");
  const CommandError error = RunRender(job);
  EXPECT_EQ(error.status, kExitBadInput);
  EXPECT_EQ(error.message, "frame 2 (2017-02-19): cannot write '" + Path("f2") +
                               "': it is a directory; the frames before it are kept");
  EXPECT_EQ(Files(), (QStringList{"f0", "f1", "f2"}));
  EXPECT_FALSE(QImage(dir.filePath("f1"), "PNG").isNull());
}

TEST_F(RunRenderTest, AMissingDirectoryIsAFailedWriteAndNothingIsWritten) {
  RenderJob job = DefaultJob(kFeb9);
  job.output = Path("missing/x.png");
  const CommandError error = RunRender(job);
  EXPECT_EQ(error.status, kExitFailed);
  EXPECT_EQ(error.message, "cannot write '" + job.output + "': No such file or directory");
  EXPECT_TRUE(Files().isEmpty());
}

namespace {

// Everything in the folder, hidden files (a temporary file) included.
QStringList AllEntries(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stop request that comes before frame `frames` (counting from 0).
std::function<bool()> StopBefore(int frames) {
  return [asked = 0, frames]() mutable { return asked++ >= frames; };
}

}  // namespace

TEST_F(RunRenderTest, WritesSvgPicturesOfTheSameDrawing) {
  RenderJob job = DefaultJob(kFeb9);
  job.dates = {kFeb9, {2017, 2, 11}, 1};
  job.output = Path("f%d.svg");
  ASSERT_FALSE(RunRender(job).Failed());
  EXPECT_EQ(AllEntries(dir), (QStringList{"f0.svg", "f1.svg", "f2.svg"}));
  const QByteArray svg = Contents(dir.filePath("f2.svg"));
  EXPECT_TRUE(QSvgRenderer(svg).isValid());
  EXPECT_EQ(SvgElementsNamed(svg, "polyline").size(), 9);  // the planets and Encke
  EXPECT_EQ(SvgElementsNamed(svg, "text").size(), 9);

  HeadlessScene scene(job);
  scene.Draw({2017, 2, 11});
  EXPECT_EQ(svg, SvgDocument(scene.View()));
}

// Frames are encoded on worker threads but written in order: the files are
// the same bytes whatever the number of threads, and each decodes to its
// frame's pixels (8-bit palette with every object ticked, 4-bit without).
TEST_F(RunRenderTest, PngFramesAreTheSameBytesWhateverTheThreads) {
  for (const bool all : {true, false}) {
    RenderJob job = DefaultJob(kFeb9);
    job.dates = {kFeb9, {2017, 3, 1}, 4};  // 6 frames
    job.size = {120, 90};
    job.scale = 5;  // with every object ticked, 17 colours show
    if (all) job.ticked.assign(job.ticked.size(), true);
    std::vector<QByteArray> firstRun;
    for (int threads : {1, 2, 5}) {
      job.threads = threads;
      job.output = dir.filePath(QStringLiteral("t%1-%d.png").arg(threads)).toStdString();
      ASSERT_FALSE(RunRender(job).Failed());
      std::vector<QByteArray> frames;
      for (int k = 0; k < 6; ++k) {
        frames.push_back(Contents(dir.filePath(QStringLiteral("t%1-%2.png").arg(threads).arg(k))));
      }
      if (firstRun.empty()) {
        firstRun = frames;
      } else {
        EXPECT_EQ(frames, firstRun) << threads << " threads";
      }
    }
    EXPECT_EQ(static_cast<int>(firstRun[0][24]), all ? 8 : 4) << "bits per pixel";
    HeadlessScene scene(job);
    CalendarDate date = kFeb9;
    for (const QByteArray& png : firstRun) {
      EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32),
                scene.Draw(date))
          << FormatDate(date);
      date = StepDate(date, 4);
    }
  }
}

TEST_F(RunRenderTest, VideoFramesShowTheSunAtTheCentre) {
  struct Case {
    const char* name;
    const char* codec;
    int framesPerSecond;
  };
  // Largest difference per channel from the Sun's yellow at its centre:
  // lossy coding and 4:2:0 chroma move a flat colour by a few steps.
  constexpr int kCodecTolerance = 24;
  for (const Case& c : {Case{"a.mp4", "h264", 25}, Case{"a.webm", "vp9", 12}}) {
    RenderJob job = DefaultJob(kFeb9);
    job.dates = {kFeb9, {2017, 6, 9}, 30};  // 5 frames
    job.size = {96, 64};
    job.framesPerSecond = c.framesPerSecond;
    job.output = Path(c.name);
    ASSERT_FALSE(RunRender(job).Failed()) << c.name;
    const DecodedVideo video = DecodeVideo(job.output, {0, 4});
    ASSERT_EQ(video.error, "") << c.name;
    EXPECT_EQ(video.codec, c.codec);
    EXPECT_EQ(video.frames, 5) << c.name;
    EXPECT_EQ(video.width, 96);
    EXPECT_EQ(video.height, 64);
    EXPECT_DOUBLE_EQ(video.framesPerSecond, c.framesPerSecond);
    ASSERT_EQ(video.kept.size(), 2u);
    for (const std::vector<std::uint32_t>& frame : video.kept) {
      const QColor centre = QColor::fromRgb(frame[32 * 96 + 48]);
      EXPECT_NEAR(centre.red(), 255, kCodecTolerance) << c.name;
      EXPECT_NEAR(centre.green(), 255, kCodecTolerance) << c.name;
      EXPECT_NEAR(centre.blue(), 0, kCodecTolerance) << c.name;
    }
  }
  EXPECT_EQ(AllEntries(dir), (QStringList{"a.mp4", "a.webm"}));
}

// A stop between frames keeps the finished PNG files and completes the video
// with the frames it has; a video stopped before its first frame is removed.
// No temporary file is left either way.
TEST_F(RunRenderTest, AStopKeepsWhatIsFinishedAndNothingHalfWritten) {
  RenderJob job = DefaultJob(kFeb9);
  job.dates = {kFeb9, {2017, 2, 18}, 1};  // 10 frames
  job.size = {64, 48};

  RenderControl control;
  control.stopRequested = StopBefore(3);
  job.output = Path("f%d.png");
  EXPECT_EQ(RunRender(job, control).message, "stopped: 3 of 10 frames written");

  control.stopRequested = StopBefore(4);
  job.output = Path("a.mp4");
  EXPECT_EQ(RunRender(job, control).message, "stopped: 4 of 10 frames in the video");
  EXPECT_EQ(DecodeVideo(job.output, {}).frames, 4);

  control.stopRequested = StopBefore(0);
  job.output = Path("b.webm");
  EXPECT_EQ(RunRender(job, control).message, "stopped: 0 of 10 frames encoded: no video written");

  EXPECT_EQ(AllEntries(dir), (QStringList{"a.mp4", "f0.png", "f1.png", "f2.png"}));
}

TEST_F(RunRenderTest, RefusesAnUnknownTypeAndAnOddVideo) {
  RenderJob job = DefaultJob(kFeb9);
  job.output = Path("x.jpg");
  const CommandError unknown = RunRender(job);
  EXPECT_EQ(unknown.status, kExitBadInput);
  EXPECT_NE(unknown.message.find("no picture format has the extension '.jpg'"), std::string::npos)
      << unknown.message;
  job.output = Path("x.mp4");
  job.size = {65, 48};
  EXPECT_NE(RunRender(job).message.find("even width and height"), std::string::npos);
  EXPECT_TRUE(AllEntries(dir).isEmpty());
}

TEST_F(WindowTest, HeadlessOverlaysEqualTheWindowsAndSvgHasThemAsText) {
  form->Panel().DayField()->setText("9");
  form->Panel().MonthField()->setText("2");
  form->Panel().YearField()->setText("2017");
  const OverlayOptions all = {true, true, true, true, true};
  form->SetOverlayChoices(all);
  RenderJob job = DefaultJob(kFeb9);
  job.overlays = all;
  HeadlessScene scene(job);
  EXPECT_EQ(scene.Draw(kFeb9), WindowFrame());
  // Drawn again for the next date, as a range does: the markers keep their
  // rims (the overlays leave the pen as it was).
  HeadlessScene plain(DefaultJob(kFeb9));
  scene.Draw({2017, 2, 10});
  plain.Draw({2017, 2, 10});
  for (const DrawnMarker& m : plain.View().DrawnMarkers()) {
    if (m.index != 2) continue;  // the Earth, near the middle, clear of every overlay
    const QRect marker(m.marker.left, m.marker.top, m.marker.right - m.marker.left,
                       m.marker.bottom - m.marker.top);
    EXPECT_EQ(scene.View().Frame().copy(marker), plain.View().Frame().copy(marker));
  }

  const QString svg = QString::fromUtf8(SvgDocument(scene.View()));
  for (const char* text : {"2017-02-10 \u00B7 встроенная теория", "2 а.е.", "Пояс Койпера",
                           " 10,0 а.е.", "Солнце"}) {
    EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
  }
}

TEST_F(WindowTest, RenderInEnglishLabelsAndWritesTheOverlaysInEnglish) {
  RenderJob job = DefaultJob(kFeb9);
  job.overlays = {.dateStamp = true, .scaleBar = true, .legend = true};
  job.title = "Inner planets";
  job.english = true;
  HeadlessScene scene(job);
  scene.Draw(kFeb9);
  const QString svg = QString::fromUtf8(SvgDocument(scene.View()));
  for (const char* text : {"2017-02-09 \u00B7 built-in theory", "2 AU", "Kuiper belt", "Encke",
                           "Neptune", "Inner planets"}) {
    EXPECT_TRUE(svg.contains(QString::fromUtf8(text))) << text;
  }
  EXPECT_FALSE(svg.contains(QStringLiteral("Энке")));
  // The translation was for this picture only: the window stays Russian.
  EXPECT_EQ(QCoreApplication::translate("Overlay", "Солнце"), QStringLiteral("Солнце"));
}
