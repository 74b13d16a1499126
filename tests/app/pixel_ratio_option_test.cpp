// `render --pixel-ratio R`: the same picture at R times the resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <charconv>
#include <cstring>
#include <QTemporaryDir>

#include "app/centre_option.h"
#include "app/number_values.h"
#include "app/command_line.h"
#include "app/headless_render.h"
#include "encode/video_reader.h"
#include "qt_application.h"

namespace {

constexpr CalendarDate kFeb9 = {2017, 2, 9};

CommandLine Parse(QStringList arguments) {
  arguments.prepend(QStringLiteral("orrery"));
  return ParseCommandLine(arguments, LoadBuiltInCatalogue(), kFeb9);
}

TEST(ParsePixelRatio, TakesRatiosAboveZeroUpToEight) {
  for (const auto& [text, value] :
       {std::pair{"1", 1.0}, {"2", 2.0}, {"1.5", 1.5}, {"8", 8.0}, {"0.5", 0.5}, {"1.25", 1.25}}) {
    const Result<double> parsed = ParsePixelRatio(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value);
  }
  for (const char* bad : {"0", "-2", "8.001", "9", "", "x2", "2x", " 2", "nan", "inf", "1e400"}) {
    const Result<double> parsed = ParsePixelRatio(bad);
    EXPECT_FALSE(parsed) << bad;
    EXPECT_FALSE(parsed.Reason().empty());
  }
}

// One number rule for every option that takes a decimal number: what one
// reads as a number, the others read as the same number, exponents
// included; only the ranges differ.
TEST(ParsePixelRatio, ReadsNumbersAsScaleAndCentreDo) {
  const auto catalogue = LoadBuiltInCatalogue();
  for (const char* text : {"1e2", "1e-2", "2.5E0", "0.5", "-3", "7"}) {
    double expected = 0;
    ASSERT_TRUE(std::from_chars(text, text + std::strlen(text), expected).ec == std::errc());
    for (const auto& [option, parsed] :
         {std::pair{"--pixel-ratio", ParsePixelRatio(text)}, {"--scale", ParseScale(text)}}) {
      if (parsed) {
        EXPECT_EQ(*parsed, expected) << option << " " << text;
      } else {
        EXPECT_NE(parsed.Reason().find("out of range"), std::string::npos)
            << option << " " << text << ": " << parsed.Reason();
      }
    }
    const std::string point = std::string(text) + ",0";
    const Result<ViewCentre> centre = ParseCentre(point, catalogue.names);
    ASSERT_TRUE(centre) << point << ": " << centre.Reason();
    EXPECT_EQ(centre->xAu, expected) << point;
  }
  EXPECT_EQ(ParsePixelRatio("1e-2").Value(), 0.01);
  EXPECT_NE(ParsePixelRatio("1e2").Reason().find("out of range"), std::string::npos);
}

TEST(PixelRatioOption, RenderTakesItOtherCommandsRefuseIt) {
  EXPECT_EQ(Parse({"render", "-o", "x.png"}).render.pixelRatio, 1.0);
  const CommandLine twice = Parse({"render", "--pixel-ratio", "2", "-o", "x.png"});
  ASSERT_EQ(twice.mode, RunMode::Render) << twice.text;
  EXPECT_EQ(twice.render.pixelRatio, 2.0);
  EXPECT_EQ(twice.render.size, (PictureSize{872, 778}));  // the size stays in pixels of 1x

  // Each side of the written picture stays within 16384 pixels.
  EXPECT_EQ(Parse({"render", "--pixel-ratio", "2", "--size", "8192x100", "-o", "x.png"}).mode,
            RunMode::Render);
  struct Case {
    QStringList args;
    const char* names;
  };
  const Case refused[] = {
      {{"render", "--pixel-ratio", "2", "--size", "8193x100", "-o", "x.png"}, "16384"},
      {{"render", "--pixel-ratio", "8", "--size", "100x2049", "-o", "x.png"}, "16384"},
      {{"render", "--pixel-ratio", "0", "-o", "x.png"}, "--pixel-ratio: '0'"},
      {{"positions", "--pixel-ratio", "2"}, "pixel-ratio"},
      {{"--pixel-ratio", "2"}, "pixel-ratio"},
  };
  for (const Case& c : refused) {
    const CommandLine cl = Parse(c.args);
    EXPECT_EQ(cl.mode, RunMode::Error) << c.args.join(' ').toStdString();
    EXPECT_NE(cl.text.find(c.names), std::string::npos) << cl.text;
  }
}

TEST(PixelRatioOption, WrittenPictureHasTheDevicePixels) {
  EnsureQtApplication();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RenderJob job;
  job.dates = {kFeb9, kFeb9, 1};
  job.ticked = LoadBuiltInCatalogue().defaultTicks;
  job.size = {300, 200};
  job.pixelRatio = 2;
  job.output = dir.filePath("twice.png").toStdString();
  const CommandError error = RunRender(job);
  ASSERT_FALSE(error.Failed()) << error.message;
  QImage written(QString::fromStdString(job.output), "PNG");
  EXPECT_EQ(written.size(), QSize(600, 400));
  HeadlessScene scene(job);
  QImage drawn = scene.Draw(kFeb9);
  drawn.setDevicePixelRatio(1.0);
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), drawn);
}

// A video is made at the device size too, for every ratio whose device
// sides are even.
TEST(PixelRatioOption, VideoHasTheDevicePixels) {
  EnsureQtApplication();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    double ratio;
    const char* output;
    QSize device;
  };
  for (const Case& c : {Case{2, "twice.mp4", {80, 48}}, Case{1.5, "half-again.webm", {60, 36}},
                        Case{0.5, "half.mp4", {20, 12}}}) {
    RenderJob job;
    job.dates = {kFeb9, {2017, 2, 11}, 1};
    job.ticked = LoadBuiltInCatalogue().defaultTicks;
    job.size = {40, 24};
    job.pixelRatio = c.ratio;
    job.output = dir.filePath(c.output).toStdString();
    const CommandError error = RunRender(job);
    ASSERT_FALSE(error.Failed()) << c.output << ": " << error.message;
    const DecodedVideo video = DecodeVideo(job.output, {});
    EXPECT_EQ(QSize(video.width, video.height), c.device) << c.output;
    EXPECT_EQ(video.frames, 3) << c.output;
  }
}

}  // namespace
