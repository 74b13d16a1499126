// The built program run as users run it: exit status, output streams and
// files, with the offscreen platform or no platform setting at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <charconv>
#include <cmath>
#include <csignal>

#include "app/program_run.h"
#include "astro/helio_longitude.h"
#include "astro/julian_day.h"
#include "astro/planet.h"
#include "encode/video_reader.h"
#include "qt_application.h"
#include "view/control_panel.h"
#include "view/main_window.h"

namespace {

double ReadDouble(const QString& text) {
  const std::string s = text.toStdString();
  double value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  EXPECT_TRUE(ec == std::errc() && ptr == s.data() + s.size()) << s;
  return value;
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QStringList Entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(ProgramTest, RenderOfFeb9IsPixelIdenticalToTheWindow) {
  const Outcome run = RunProgram({"render", "--date", "2017-02-09", "-o", "feb9.png"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

  EnsureQtApplication();
  MainWindow form;
  form.show();
  form.Panel().DayField()->setText("9");
  form.Panel().MonthField()->setText("2");
  form.Panel().YearField()->setText("2017");
  form.RedrawAll();
  const QImage window = form.ShownScene().Frame();
  const QImage rendered = QImage(dir.filePath("feb9.png"), "PNG").convertToFormat(window.format());
  ASSERT_EQ(rendered.size(), QSize(872, 778));
  EXPECT_EQ(rendered, window);
}

TEST_F(ProgramTest, PositionsOfFeb9PlaceEnckePlutoAndThePlanets) {
  const Outcome run =
      RunProgram({"positions", "--date", "2017-02-09", "--objects", "all"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  QStringList lines = run.out.split('\n');
  ASSERT_EQ(lines.takeLast(), "");  // ends with a line break
  ASSERT_EQ(lines.size(), 1 + 36);
  EXPECT_EQ(lines[0], "index\tname\tclass\tjd\tlongitude_deg\tx_au\ty_au\tx_px\ty_px");
  const double jd = JulianDay(2017, 2, 9);
  for (int i = 0; i < 36; ++i) {
    const QStringList f = lines[1 + i].split('\t');
    ASSERT_EQ(f.size(), 9) << lines[1 + i].toStdString();
    EXPECT_EQ(f[0].toInt(), i);
    EXPECT_EQ(ReadDouble(f[3]), jd);
    const double longitude = ReadDouble(f[4]);
    EXPECT_TRUE(longitude >= 0 && longitude < 360) << lines[1 + i].toStdString();
    if (i < 8) {
      EXPECT_EQ(f[2], "planet");
      constexpr double kTurnRounding = 1e-12;  // degrees
      EXPECT_NEAR(
          std::remainder(longitude - HelioLongitude(PlanetNamed(f[1].toStdString()).value(), jd), 360.0),
          0.0, kTurnRounding)
          << f[1].toStdString();
    }
  }
  EXPECT_EQ(lines[1 + 23].section('\t', 1, 2), "Комета Энке\tcomet");
  EXPECT_EQ(lines[1 + 23].section('\t', 7, 8), "434\t350");
  EXPECT_EQ(lines[1 + 8].section('\t', 1, 2), "Кп. Плутон\tdwarf");
  EXPECT_EQ(lines[1 + 8].section('\t', 7, 8), "578\t2306");
}

TEST_F(ProgramTest, CommandsNeedNoDisplayNorPlatformSetting) {
  const Outcome run =
      RunProgram({"render", "--size", "40x30", "-o", "small.png"}, dir.path(), Environment(false));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_EQ(QImage(dir.filePath("small.png")).size(), QSize(40, 30));
  // Help and refusals of the window mode need no display either.
  EXPECT_EQ(RunProgram({"--help"}, dir.path(), Environment(false)).status, 0);
  EXPECT_EQ(RunProgram({"--bogus"}, dir.path(), Environment(false)).status, 2);
}

TEST_F(ProgramTest, HelpAndVersionPrintToStandardOutput) {
  const Outcome help = RunProgram({"render", "--help"}, dir.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.contains("--output"));
  EXPECT_TRUE(help.err.isEmpty());
  const Outcome version = RunProgram({"--version"}, dir.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "orrery " ORRERY_VERSION "\n");
}

TEST_F(ProgramTest, BadInputExitsWithStatus2AOneLineMessageAndNoFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("taken.png"));  // a directory where the file would go
  struct Case {
    QStringList args;
    const char* names;  // a piece of the message
  };
  const Case cases[] = {
      {{"render", "--colour", "red", "-o", "x.png"}, "colour"},
      {{"render", "--date", "2017-02-30", "-o", "x.png"}, "2017-02-30"},
      {{"render", "--date", "2017-2-x", "-o", "x.png"}, "2017-2-x"},
      {{"positions", "--date", "2017-02-30"}, "2017-02-30"},
      {{"render", "--objects", "Луна", "-o", "x.png"}, "Луна"},
      {{"positions", "--objects", "99"}, "99"},
      {{"render", "--scale", "0", "-o", "x.png"}, "--scale"},
      {{"render", "--scale", "501", "-o", "x.png"}, "--scale"},
      {{"positions", "--scale", "-1"}, "--scale"},
      {{"render", "-o", "taken.png"}, "taken.png': it is a directory"},
      {{"render", "-o", "x.gif"}, "no picture format has the extension '.gif'"},
      {{"render", "-o", "x.jpg"}, "no picture format has the extension '.jpg'"},
      {{"render", "--to", "2017-02-19", "--date", "2017-02-09", "-o", "x.png"}, "frame-number"},
      {{"render"}, "-o"},
  };
  for (const Case& c : cases) {
    const std::string args = c.args.join(' ').toStdString();
    const Outcome run = RunProgram(c.args, dir.path());
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_TRUE(run.out.isEmpty()) << args;
    EXPECT_TRUE(run.err.startsWith("orrery: ")) << args << ": " << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << args << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.names)))
        << args << ": " << run.err.toStdString();
    EXPECT_EQ(Entries(), QStringList{"taken.png"}) << args;
  }
}

TEST_F(ProgramTest, RangeWritesOneNumberedFramePerStep) {
  const Outcome run = RunProgram({"render", "--date", "2016-02-27", "--to", "2016-03-01", "--step",
                                  "1", "--size", "50x50", "-o", "frame%02d.png"},
                                 dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << "no progress line off a terminal: " << run.err.toStdString();
  EXPECT_EQ(Entries(), (QStringList{"frame00.png", "frame01.png", "frame02.png", "frame03.png"}));
}

TEST_F(ProgramTest, StepLogCountsTheAnimationStepsUntilTheProgramIsStopped) {
  const QString log = dir.filePath("steps.log");
  QProcessEnvironment env = Environment(true);
  env.insert("ORRERY_STEP_LOG", log);
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ORRERY_EXECUTABLE), {"--date", "2017-02-09", "--step", "7", "--animate"});
  ASSERT_TRUE(p.waitForStarted(kTimeoutMs));
  // Long enough for a slow (sanitized, loaded) start to reach the animation.
  QThread::msleep(3000);
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(kTimeoutMs));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);

  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString line = QString::fromUtf8(file.readAll());
  const QRegularExpressionMatch m =
      QRegularExpression(R"(^steps (\d+) seconds (\d+\.\d+) drag_redraws 0\n$)").match(line);
  ASSERT_TRUE(m.hasMatch()) << line.toStdString();
  EXPECT_GT(m.captured(1).toULongLong(), 0u);
  EXPECT_GT(m.captured(2).toDouble(), 0.5);
}

TEST_F(ProgramTest, ListPrintsTheCatalogue) {
  const Outcome run = RunProgram({"list"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1 + 36);
  EXPECT_EQ(lines[0], "index\tname\tclass");
  EXPECT_EQ(lines[1 + 16], "16\tКомета Галлея\tcomet");
}

TEST_F(ProgramTest, PositionsFollowTheOrderAndNamesAsTyped) {
  const Outcome run = RunProgram(
      {"positions", "--date", "2017-02-09", "--objects", "галлея, плутон,ЗЕМЛЯ,энке"}, dir.path());
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  QStringList indices;
  for (const QString& line : run.out.split('\n', Qt::SkipEmptyParts).mid(1)) {
    indices << line.section('\t', 0, 0);
  }
  EXPECT_EQ(indices, (QStringList{"16", "8", "2", "23"}));

  const Outcome unknown = RunProgram({"positions", "--objects", "Плутн"}, dir.path());
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            "orrery: --objects: unknown object 'Плутн' (closest: Кп. Плутон); the list command "
            "prints the catalogue\n");
}

// Each run is a new process with nothing integrated: a place must not depend
// on which dates were asked before it, nor in what order.
TEST_F(ProgramTest, TruePositionsNameThePerturbedModelAndDependOnTheDateAlone) {
  const Outcome range = RunProgram({"positions", "--precise", "--date", "2061-07-26", "--to",
                                    "2061-07-30", "--objects", "Галлея,Энке"},
                                   dir.path());
  ASSERT_EQ(range.status, 0) << range.err.toStdString();
  const QStringList rangeLines = range.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_TRUE(rangeLines[0].startsWith("# model: ")) << rangeLines[0].toStdString();
  EXPECT_TRUE(rangeLines[0].contains("perturbed by the planets")) << rangeLines[0].toStdString();

  // The same date alone with the objects the other way round, and within a
  // range run backwards.
  const Outcome single = RunProgram(
      {"positions", "--precise", "--date", "2061-07-28", "--objects", "Энке,Галлея"}, dir.path());
  ASSERT_EQ(single.status, 0) << single.err.toStdString();
  const Outcome backwards = RunProgram({"positions", "--precise", "--date", "2061-07-30", "--to",
                                        "2061-07-26", "--step", "-2", "--objects", "Галлея,Энке"},
                                       dir.path());
  ASSERT_EQ(backwards.status, 0) << backwards.err.toStdString();
  // The row's numbers from the longitude on, found by index and date (a
  // single date's table has no date column).
  const auto row = [](const QString& out, const QString& date, const QString& index) {
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts)) {
      if (line.section('\t', 0, 0) != index) continue;
      if (line.section('\t', 3, 3) == date) return line.section('\t', 5);
      if (!line.section('\t', 3, 3).contains('-')) return line.section('\t', 4);
    }
    return QString();
  };
  for (const QString index : {"16", "23"}) {
    const QString a = row(range.out, "2061-07-28", index);
    ASSERT_FALSE(a.isEmpty()) << range.out.toStdString();
    EXPECT_EQ(a, row(single.out, "2061-07-28", index)) << single.out.toStdString();
    EXPECT_EQ(a, row(backwards.out, "2061-07-28", index)) << backwards.out.toStdString();
    EXPECT_TRUE(a.contains("\tin-range\t")) << a.toStdString();  // the view from the Earth follows
  }

  // Beyond 2500 the last state's two-body motion: approximate.
  const Outcome far = RunProgram(
      {"positions", "--precise", "--date", "2600-01-01", "--objects", "Галлея"}, dir.path());
  ASSERT_EQ(far.status, 0) << far.err.toStdString();
  EXPECT_TRUE(far.out.contains("\tapproximate\t")) << far.out.toStdString();
}

TEST_F(ProgramTest, StandardOutputFailuresAreReportedAndAClosedPipeEndsQuietly) {
  const auto toFull = [](QProcess& p) { p.setStandardOutputFile("/dev/full"); };
  const auto closed = [](QProcess& p) {
    p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
  };
  // Years of rows: a run that went on after the failure would not end in time.
  const QStringList longRange = {"positions",     "--objects", "all",         "--date",
                                 "-100000-01-01", "--to",      "100000-01-01"};
  struct Case {
    QStringList args;
    std::function<void(QProcess&)> setup;
    const char* says;
  };
  const Case cases[] = {
      {longRange, toFull, "cannot write to standard output: No space left on device"},
      {{"list"}, toFull, "cannot write to standard output: No space left on device"},
      {{"--version"}, toFull, "cannot write to standard output: No space left on device"},
      {{"--help"}, closed, "cannot write to standard output: Bad file descriptor"},
      {{"positions"}, closed, "cannot write to standard output: Bad file descriptor"},
  };
  for (const Case& c : cases) {
    const std::string args = c.args.join(' ').toStdString();
    const Outcome run = RunProgram(c.args, dir.path(), Environment(true), c.setup);
    EXPECT_EQ(run.status, 1) << args;
    EXPECT_EQ(run.err, QString("orrery: ") + c.says + "\n") << args;
  }

  QProcess shell;
  shell.setProcessEnvironment(Environment(true));
  shell.start("/bin/bash", QStringList{"-c", "\"$0\" \"${@}\" | head -n 1; exit ${PIPESTATUS[0]}",
                                       QStringLiteral(ORRERY_EXECUTABLE)} +
                               longRange);
  ASSERT_TRUE(shell.waitForFinished(kTimeoutMs));
  EXPECT_EQ(shell.exitCode(), 0);
  EXPECT_EQ(shell.readAllStandardError(), "");
  EXPECT_EQ(shell.readAllStandardOutput(),
            "index\tname\tclass\tdate\tjd\tlongitude_deg\tx_au\ty_au\tx_px\ty_px\n");
}

TEST_F(ProgramTest, HeadlessCommandsIgnoreThePlatformTheEnvironmentNames) {
  QProcessEnvironment env = Environment(false);
  env.insert("QT_QPA_PLATFORM", "xcb");  // with no display it could not start
  const Outcome run = RunProgram({"render", "--size", "16x16", "-o", "x.png"}, dir.path(), env);
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
  EXPECT_EQ(Entries(), QStringList{"x.png"});
}

TEST_F(ProgramTest, TheWindowWithoutADisplaySaysSoInOneLine) {
  QProcessEnvironment unreachable = Environment(false);
  unreachable.insert("QT_QPA_PLATFORM", "xcb");
  unreachable.insert("DISPLAY", ":65001");  // no X server listens there
  for (const QProcessEnvironment& env : {Environment(false), unreachable}) {
    const Outcome run = RunProgram({"--date", "2017-02-09"}, dir.path(), env);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "orrery: cannot open a display: set DISPLAY or run a command such as render\n");
  }
}

TEST_F(ProgramTest, AStrayArgumentStillOpensTheWindowWithOneWarning) {
  QProcess p;
  p.setProcessEnvironment(Environment(true));
  p.start(QStringLiteral(ORRERY_EXECUTABLE), {"/home/user/picture.png"});
  ASSERT_TRUE(p.waitForStarted(kTimeoutMs));
  // The warning comes before the window opens; on a busy machine (or under a
  // sanitizer) that can take longer than the second the window is watched.
  p.setReadChannel(QProcess::StandardError);
  QByteArray errBytes;
  QElapsedTimer waited;
  waited.start();
  while (!errBytes.contains('\n') && waited.elapsed() < kTimeoutMs) {
    p.waitForReadyRead(100);
    errBytes += p.readAllStandardError();
  }
  EXPECT_FALSE(p.waitForFinished(1000)) << "the window did not stay open";
  p.terminate();
  ASSERT_TRUE(p.waitForFinished(kTimeoutMs));
  // Qt may add notes of its own after it.
  errBytes += p.readAllStandardError();
  const QString err = QString::fromUtf8(errBytes);
  EXPECT_EQ(err.section('\n', 0, 0),
            "orrery: ignoring '/home/user/picture.png': not a command (commands: render, "
            "positions, events, list, update, catalogues)")
      << err.toStdString();
  EXPECT_EQ(err.count("ignoring"), 1);
}

TEST_F(ProgramTest, MessagesShowControlCharactersEscaped) {
  const Outcome run =
      RunProgram({"render", "--size", "8x8", "-o", "\x1b]0;title\x07/\x1b[2Jx.png"}, dir.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "orrery: cannot write '\\x1B]0;title\\x07/\\x1B[2Jx.png': No such file or directory\n");
  const Outcome option = RunProgram({"positions", "--\x1b[31mred"}, dir.path());
  EXPECT_EQ(option.status, 2);
  EXPECT_FALSE(option.err.contains(QChar(0x1b))) << option.err.toStdString();
  EXPECT_TRUE(option.err.contains("\\x1B[31mred")) << option.err.toStdString();
}

TEST_F(ProgramTest, AStepLogThatIsNoRegularFileIsRefusedBeforeTheWindowOpens) {
  const QString fifo = dir.filePath("steps.fifo");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  QProcessEnvironment env = Environment(true);
  env.insert("ORRERY_STEP_LOG", fifo);
  const Outcome run = RunProgram({}, dir.path(), env);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "orrery: the step log '" + fifo + "' is not a regular file\n");
}

// AddressSanitizer reserves far more address space than any limit here.
#if !defined(ORRERY_ADDRESS_SANITIZER)
TEST_F(ProgramTest, APictureBeyondTheMemoryLimitIsReportedAsSuch) {
  const auto limited = [](QProcess& p) {
    p.setChildProcessModifier([] {
      constexpr rlim_t kAddressSpace = rlim_t{1536} << 20;  // below two 1 GiB layers
      const rlimit limit = {kAddressSpace, kAddressSpace};
      ::setrlimit(RLIMIT_AS, &limit);
    });
  };
  const Outcome run = RunProgram({"render", "--size", "16384x16384", "-o", "huge.png"}, dir.path(),
                                 Environment(true), limited);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "orrery: not enough memory for a 16384\u00D716384 picture\n");
  EXPECT_TRUE(Entries().isEmpty());

  // An SVG document of that size needs no picture-sized buffer: it is made
  // within the same limit, and is the same document as a small picture's
  // but for its size.
  const Outcome svg = RunProgram({"render", "--size", "16384x16384", "-o", "huge.svg"}, dir.path(),
                                 Environment(true), limited);
  EXPECT_EQ(svg.status, 0) << svg.err.toStdString();
  EXPECT_EQ(svg.err, "");
  QFile document(dir.filePath("huge.svg"));
  ASSERT_TRUE(document.open(QIODevice::ReadOnly));
  EXPECT_TRUE(document.readAll().contains("width=\"16384\""));
}
#endif
// Ctrl-C, SIGTERM, SIGHUP (a closed terminal) or SIGQUIT in the middle of a
// long run: the program stops between frames with the signal's status; the finished frames stay, numbered from
// 0 and whole, and the video holds the frames encoded; no temporary file
// is left behind.
TEST_F(ProgramTest, ASignalStopsALongRenderCleanly) {
  struct Case {
    int signal;
    const char* output;
  };
  for (const Case c : {Case{SIGINT, "a.mp4"}, Case{SIGTERM, "f%05d.png"}, Case{SIGHUP, "a.webm"},
                       Case{SIGQUIT, "f%05d.png"}}) {
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    QProcess p;
    p.setProcessEnvironment(Environment(true));
    p.setWorkingDirectory(dir.path());
    // A century a day at a time: far longer than the test waits.
    p.start(QStringLiteral(ORRERY_EXECUTABLE), {"render", "--date", "2017-01-01", "--to",
                                                "2117-01-01", "--size", "64x48", "-o", c.output});
    ASSERT_TRUE(p.waitForStarted(kTimeoutMs));
    // Wait until the run has written something, then stop it.
    for (int i = 0; i < 300 && Entries().isEmpty(); ++i) QThread::msleep(20);
    ASSERT_FALSE(Entries().isEmpty()) << c.output;
    QThread::msleep(200);
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), c.signal), 0);
    ASSERT_TRUE(p.waitForFinished(kTimeoutMs));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.output;
    EXPECT_EQ(p.exitCode(), 128 + c.signal) << c.output;
    const QString err = QString::fromUtf8(p.readAllStandardError());
    const QRegularExpressionMatch stopped =
        QRegularExpression(R"(^orrery: stopped: (\d+) of 36525 frames [a-z :]+\n$)").match(err);
    ASSERT_TRUE(stopped.hasMatch()) << err.toStdString();
    const int frames = stopped.captured(1).toInt();

    const QStringList entries = Entries();
    if (QString(c.output).startsWith("a.")) {
      // On a busy machine the encoder may still be starting: then no video
      // is written, and nothing is left behind either.
      EXPECT_EQ(entries, frames > 0 ? QStringList{c.output} : QStringList{});
      if (frames > 0) {
        EXPECT_EQ(DecodeVideo(dir.filePath(c.output).toStdString(), {}).frames, frames);
      }
    } else {
      EXPECT_GT(frames, 0);
      ASSERT_EQ(entries.size(), frames);
      for (int k = 0; k < frames; ++k) {
        const QString name = QStringLiteral("f%1.png").arg(k, 5, 10, QLatin1Char('0'));
        EXPECT_EQ(entries[k], name);
        EXPECT_EQ(QImage(dir.filePath(name), "PNG").size(), QSize(64, 48)) << name.toStdString();
      }
    }
  }
}
