#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/argument_text.h"

namespace {

constexpr CalendarDate kToday = {2020, 6, 15};

class CommandLineTest : public ::testing::Test {
 protected:
  CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  CommandLine Parse(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/bin/orrery"));
    return ParseCommandLine(arguments, catalogue, kToday);
  }
};

}  // namespace

TEST_F(CommandLineTest, NoArgumentsOpenTheWindowUnchanged) {
  const CommandLine cl = Parse({});
  EXPECT_EQ(cl.mode, RunMode::Window);
  EXPECT_FALSE(cl.window.Any());
}

TEST_F(CommandLineTest, WindowOptionsAreReadForTheWindow) {
  const CommandLine cl = Parse({"--date", "2017-02-09", "--objects", "2,Комета Энке", "--scale",
                                "120", "--no-belts", "--step", "-30", "--animate"});
  ASSERT_EQ(cl.mode, RunMode::Window) << cl.text;
  EXPECT_EQ(cl.window.date, (CalendarDate{2017, 2, 9}));
  std::vector<bool> ticked(36, false);
  ticked[2] = ticked[23] = true;
  EXPECT_EQ(cl.window.ticked, ticked);
  EXPECT_EQ(cl.window.scale, 120.0);
  EXPECT_TRUE(cl.window.noBelts);
  EXPECT_EQ(cl.window.step, -30);
  EXPECT_TRUE(cl.window.animate);
}

TEST_F(CommandLineTest, AStrayArgumentInWindowModeIsIgnoredWithOneWarning) {
  const CommandLine one = Parse({"/home/user/picture.png", "--scale", "120"});
  ASSERT_EQ(one.mode, RunMode::Window) << one.text;
  EXPECT_EQ(one.window.scale, 120.0);
  EXPECT_EQ(one.warning,
            "ignoring '/home/user/picture.png': not a command (commands: render, positions, events, "
            "list, update, catalogues)");
  const CommandLine two = Parse({"draw", "x"});
  EXPECT_EQ(two.mode, RunMode::Window);
  EXPECT_EQ(two.warning.rfind("ignoring 'draw', 'x': ", 0), 0u) << two.warning;
  EXPECT_EQ(Parse({}).warning, "");
  // A bad option still refuses the whole line.
  EXPECT_EQ(Parse({"draw", "--scale", "0"}).mode, RunMode::Error);
}

TEST_F(CommandLineTest, ListPrintsTheCatalogueInTheAskedFormat) {
  EXPECT_EQ(Parse({"list"}).mode, RunMode::List);
  EXPECT_EQ(Parse({"list"}).listFormat, TableFormat::Tsv);
  EXPECT_EQ(Parse({"list", "--format", "json"}).listFormat, TableFormat::Json);
  EXPECT_NE(Parse({"list", "--help"}).text.find("Usage: orrery list"), std::string::npos);
  for (const QStringList& bad : {QStringList{"list", "--date", "2017-02-09"},
                                 {"list", "stray"},
                                 {"list", "--format", "xml"}}) {
    EXPECT_EQ(Parse(bad).mode, RunMode::Error) << bad.join(' ').toStdString();
  }
}

TEST_F(CommandLineTest, RenderOverlaysAndFitAreReadAndPositionsFitAlike) {
  const CommandLine plain = Parse({"render", "-o", "x.png"});
  EXPECT_EQ(plain.render.overlays, OverlayOptions{});
  EXPECT_TRUE(plain.render.title.empty());
  EXPECT_FALSE(plain.render.english);
  const CommandLine all = Parse({"render", "--stamp", "--scale-bar", "--legend", "--declutter",
                                 "--edge-markers", "--title", "Февраль", "--language", "en", "-o",
                                 "x.svg"});
  ASSERT_EQ(all.mode, RunMode::Render) << all.text;
  EXPECT_EQ(all.render.overlays, (OverlayOptions{true, true, true, true, true}));
  EXPECT_EQ(all.render.title, "Февраль");
  EXPECT_TRUE(all.render.english);
  // --fit: the scale and centre that show every object; positions get the
  // very same view, so their pixel columns match the picture.
  const QStringList view = {"--date", "2017-02-09", "--objects", "all", "--fit"};
  const CommandLine render = Parse(QStringList{"render"} + view + QStringList{"-o", "x.png"});
  const CommandLine positions = Parse(QStringList{"positions"} + view);
  ASSERT_EQ(render.mode, RunMode::Render) << render.text;
  EXPECT_LT(render.render.scale, 10.0);  // Sedna lies hundreds of AU out
  EXPECT_EQ(render.render.scale, positions.positions.scale);
  EXPECT_EQ(render.render.centre.on, ViewCentre::On::Point);
  EXPECT_EQ(render.render.centre.xAu, positions.positions.centre.xAu);
  EXPECT_EQ(render.render.centre.yAu, positions.positions.centre.yAu);
  // Centred on an object, --fit keeps that centre and sets the scale.
  const CommandLine onEarth =
      Parse({"positions", "--date", "2017-02-09", "--fit", "--centre", "Земля"});
  EXPECT_EQ(onEarth.positions.centre.on, ViewCentre::On::Object);
  EXPECT_GT(onEarth.positions.scale, 10.0);  // Neptune is the farthest of the default objects
}

TEST_F(CommandLineTest, PositionsKeepTheOrderOfTheObjectsAsked) {
  const CommandLine cl = Parse({"positions", "--objects", "энке,Земля,плутон,0"});
  ASSERT_EQ(cl.mode, RunMode::Positions) << cl.text;
  EXPECT_EQ(cl.positions.objects, (std::vector<int>{23, 2, 8, 0}));
  // Without --objects: the window's default ticks in catalogue order.
  EXPECT_EQ(Parse({"positions"}).positions.objects, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 23}));
}

TEST_F(CommandLineTest, OutputNamesKeepEveryByteAndChooseTheFormat) {
  QStringList arguments = {ArgumentText("/usr/bin/orrery"), "render", "-o",
                           ArgumentText("caf\xe9\xff.png")};
  CommandLine cl = ParseCommandLine(arguments, catalogue, kToday);
  ASSERT_EQ(cl.mode, RunMode::Render) << cl.text;
  EXPECT_EQ(cl.render.output, "caf\xe9\xff.png");
  EXPECT_EQ(Parse({"render", "-o", "-"}).render.output, "-");
  EXPECT_EQ(Parse({"render", "-o", "fifo"}).mode, RunMode::Render);
  for (const char* refused : {"x.jpg", "x.gif", "f%04d.mp4"}) {
    const CommandLine bad = Parse({"render", "-o", refused});
    EXPECT_EQ(bad.mode, RunMode::Error) << refused;
    EXPECT_EQ(bad.text.rfind(std::string("-o: '") + refused + "'", 0), 0u) << bad.text;
  }
}

TEST_F(CommandLineTest, QtsOwnWindowOptionsAreLeftToQt) {
  const CommandLine cl = Parse({"-platform", "offscreen", "-style", "fusion", "--step", "0"});
  EXPECT_EQ(cl.mode, RunMode::Window) << cl.text;
  EXPECT_EQ(cl.window.step, 0);
}

TEST_F(CommandLineTest, RenderTakesDefaultsFromTheWindowAtStart) {
  const CommandLine cl = Parse({"render", "-o", "out.png"});
  ASSERT_EQ(cl.mode, RunMode::Render) << cl.text;
  EXPECT_EQ(cl.render.dates.from, kToday);
  EXPECT_EQ(cl.render.dates.to, kToday);
  EXPECT_EQ(cl.render.scale, 60.0);
  EXPECT_EQ(cl.render.size, (PictureSize{872, 778}));
  EXPECT_EQ(cl.render.ticked, catalogue.defaultTicks);
  EXPECT_TRUE(cl.render.belts);
  EXPECT_EQ(cl.render.output, "out.png");
}

TEST_F(CommandLineTest, RenderReadsARangeAndItsOptions) {
  const CommandLine cl = Parse({"render", "--date=-0100-03-01", "--to", "-0101-03-01", "--step",
                                "-7", "--size", "300x200", "--scale", "500", "--objects", "all",
                                "--no-belts", "--output", "f%03d.png"});
  ASSERT_EQ(cl.mode, RunMode::Render) << cl.text;
  EXPECT_EQ(cl.render.dates.from, (CalendarDate{-100, 3, 1}));
  EXPECT_EQ(cl.render.dates.to, (CalendarDate{-101, 3, 1}));
  EXPECT_EQ(cl.render.dates.step, -7);
  EXPECT_EQ(cl.render.size, (PictureSize{300, 200}));
  EXPECT_EQ(cl.render.scale, 500.0);
  EXPECT_EQ(cl.render.ticked, std::vector<bool>(36, true));
  EXPECT_FALSE(cl.render.belts);
  // A negative year may also follow the option as a separate argument.
  EXPECT_EQ(Parse({"render", "--date", "-44-03-15", "-o", "x.png"}).render.dates.from,
            (CalendarDate{-44, 3, 15}));
}

TEST_F(CommandLineTest, PositionsReadFormatAndRange) {
  const CommandLine cl = Parse({"positions", "--date", "2017-02-09", "--to", "2017-02-09",
                                "--format", "json", "--size", "100x100"});
  ASSERT_EQ(cl.mode, RunMode::Positions) << cl.text;
  EXPECT_EQ(cl.positions.format, TableFormat::Json);
  EXPECT_EQ(cl.positions.dates.step, 1);
  EXPECT_EQ(cl.positions.size, (PictureSize{100, 100}));
  EXPECT_EQ(Parse({"positions"}).positions.format, TableFormat::Tsv);
  EXPECT_EQ(Parse({"positions", "--format", "csv"}).positions.format, TableFormat::Csv);
}

TEST_F(CommandLineTest, HelpAndVersionWinOverOtherMistakes) {
  for (const QStringList& args : {QStringList{"--help"},
                                  {"-h", "--bogus"},
                                  {"render", "--help"},
                                  {"positions", "-h"},
                                  {"--help-all"}}) {
    const CommandLine cl = Parse(args);
    EXPECT_EQ(cl.mode, RunMode::Help) << args.join(' ').toStdString();
    EXPECT_EQ(cl.text.rfind("Usage: orrery", 0), 0u) << cl.text;
  }
  EXPECT_NE(Parse({"render", "--help"}).text.find("Usage: orrery render"), std::string::npos);
  EXPECT_NE(Parse({"--help"}).text.find("positions"), std::string::npos);
  const CommandLine version = Parse({"--version"});
  EXPECT_EQ(version.mode, RunMode::Version);
  EXPECT_EQ(version.text, "orrery " ORRERY_VERSION "\n");
}

TEST_F(CommandLineTest, BadInputIsAnErrorThatNamesTheProblem) {
  struct Case {
    QStringList args;
    const char* names;  // a piece of the one-line message
  };
  const Case cases[] = {
      {{"--bogus"}, "bogus"},
      {{"render", "-o", "x.png", "--animate"}, "animate"},
      {{"positions", "--no-belts"}, "no-belts"},
      {{"positions", "-o", "x"}, "'o'"},
      {{"render", "-o", "x.png", "stray"}, "unexpected argument 'stray'"},
      {{"render", "--date", "2017-02-30", "-o", "x.png"}, "--date: '2017-02-30'"},
      {{"positions", "--date", "9.2.2017"}, "--date: '9.2.2017'"},
      {{"positions", "--date"}, "--date"},
      {{"positions", "--to", "2017-13-01"}, "--to: '2017-13-01'"},
      {{"positions", "--objects", "Луна"}, "unknown object 'Луна'"},
      {{"positions", "--objects", "36"}, "index 36"},
      {{"render", "--scale", "0", "-o", "x.png"}, "--scale: '0'"},
      {{"render", "--scale", "500.5", "-o", "x.png"}, "--scale: '500.5'"},
      {{"positions", "--scale", "-3"}, "--scale: '-3'"},
      {{"positions", "--size", "872*778"}, "--size"},
      {{"positions", "--format", "xml"}, "--format: 'xml'"},
      {{"render"}, "-o FILE"},
      {{"render", "-o", ""}, "-o FILE"},
      {{"render", "--to", "2020-07-01", "-o", "x.png"}, "frame-number field"},
      {{"render", "-o", "x%s.png"}, "-o: 'x%s.png'"},
      {{"render", "-o", "x.jpg"}, "-o: 'x.jpg': no picture format has the extension '.jpg'"},
      {{"render", "--to", "2020-07-01", "-o", "a%03d.mp4"}, "a video, one file"},
      {{"render", "--size", "873x778", "-o", "a.mp4"}, "even width and height, not 873x778"},
      {{"render", "--size", "872x1", "-o", "a.webm"}, "even width and height, not 872x1"},
      // A video is made at the device size, within what its codec takes.
      {{"render", "--size", "40x30", "--pixel-ratio", "1.5", "-o", "a.mp4"},
       "--size and --pixel-ratio: a video needs an even width and height, not 60x45"},
      {{"render", "--size", "16384x16384", "-o", "big.mp4"},
       "--size: an H.264 video takes at most 35651584 pixels a frame (e.g. 8192x4352) and 16384 "
       "a side, not 16384x16384"},
      {{"render", "--size", "8192x8192", "--pixel-ratio", "2", "-o", "big.webm"},
       "a VP9 video takes at most 35651584 pixels a frame"},
      {{"render", "--fps", "10", "-o", "x.png"}, "--fps: only a video"},
      {{"render", "--fps", "0", "-o", "a.mp4"}, "--fps: '0'"},
      {{"render", "--fps", "241", "-o", "a.mp4"}, "--fps: '241'"},
      {{"render", "--fps", "12.5", "-o", "a.mp4"}, "--fps: '12.5'"},
      {{"positions", "--fps", "10"}, "fps"},
      {{"positions", "--step", "2"}, "--step needs --to"},
      {{"positions", "--to", "2020-07-01", "--step", "0"}, "--step: '0'"},
      {{"positions", "--to", "2020-07-01", "--step", "1462"}, "--step: '1462'"},
      {{"positions", "--to", "2020-06-01"}, "lies before --date 2020-06-15"},
      {{"positions", "--to", "2020-07-01", "--step", "-1"}, "lies after --date 2020-06-15"},
      {{"--step", "1462"}, "--step: '1462'"},
      {{"--scale", "0"}, "--scale: '0'"},
      {{"--objects", "x"}, "unknown object 'x'"},
      {{"render", "--fit", "--scale", "30", "-o", "x.png"}, "--fit chooses the scale"},
      {{"render", "--language", "de", "-o", "x.png"}, "--language: 'de'"},
      {{"positions", "--stamp"}, "stamp"},
      {{"positions", "--language", "en"}, "language"},
      {{"--legend"}, "legend"},
  };
  for (const Case& c : cases) {
    const CommandLine cl = Parse(c.args);
    const std::string args = c.args.join(' ').toStdString();
    EXPECT_EQ(cl.mode, RunMode::Error) << args;
    EXPECT_NE(cl.text.find(c.names), std::string::npos) << args << " -> " << cl.text;
    EXPECT_EQ(cl.text.find('\n'), std::string::npos) << args;
  }
}

TEST_F(CommandLineTest, RenderTellsPicturesAndVideosByTheExtension) {
  struct Case {
    QStringList args;
    int framesPerSecond;
  };
  const Case cases[] = {
      {{"render", "-o", "slide.SVG"}, 25},
      {{"render", "--to", "2020-07-01", "-o", "f%03d.svg"}, 25},
      {{"render", "--to", "2020-07-01", "-o", "anim.mp4"}, 25},
      {{"render", "--to", "2020-07-01", "--fps", "10", "-o", "anim.webm"}, 10},
      {{"render", "--fps", "240", "-o", "one.mp4"}, 240},  // a single date: one frame
  };
  for (const Case& c : cases) {
    const CommandLine cl = Parse(c.args);
    ASSERT_EQ(cl.mode, RunMode::Render) << c.args.join(' ').toStdString() << ": " << cl.text;
    EXPECT_EQ(cl.render.output, c.args.back().toStdString());
    EXPECT_EQ(cl.render.framesPerSecond, c.framesPerSecond);
  }
}

TEST(IsHeadlessCommand, KnowsTheThreeCommands) {
  EXPECT_TRUE(IsHeadlessCommand("render"));
  EXPECT_TRUE(IsHeadlessCommand("positions"));
  EXPECT_TRUE(IsHeadlessCommand("list"));
  EXPECT_FALSE(IsHeadlessCommand("--date"));
  EXPECT_FALSE(IsHeadlessCommand("Render"));
  EXPECT_FALSE(IsHeadlessCommand(nullptr));
}

TEST_F(CommandLineTest, TruePositionsSwitchesEveryCommandToTruePositions) {
  EXPECT_TRUE(Parse({"--precise"}).window.truePositions);
  EXPECT_TRUE(Parse({"--precise"}).window.Any());
  EXPECT_TRUE(Parse({"render", "--precise", "-o", "x.png"}).render.truePositions);
  EXPECT_TRUE(Parse({"positions", "--precise"}).positions.truePositions);
  // Off unless asked for.
  EXPECT_FALSE(Parse({}).window.truePositions);
  EXPECT_FALSE(Parse({"render", "-o", "x.png"}).render.truePositions);
  EXPECT_FALSE(Parse({"positions"}).positions.truePositions);
  EXPECT_EQ(Parse({"positions", "--precise=yes"}).mode, RunMode::Error);
}
