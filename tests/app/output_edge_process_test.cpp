// The edges of writing an output, run as users run the program: a stop
// signal while it waits for a reader, a reader that leaves early, videos
// through links and with literal percent signs, and files the user made
// read-only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include "app/program_run.h"
#include "encode/video_reader.h"

namespace {

const QStringList kPicture = {"render", "--date", "2017-02-09", "--size", "400x300"};
constexpr int kPromptMs = 5000;  // a stopped program ends well within this

class OutputEdgeTest : public ::testing::Test {
 public:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QString Path(const char* name) const { return dir.filePath(name); }
  std::string Native(const char* name) const { return Path(name).toStdString(); }
  QStringList Entries() const {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
  }
  QTemporaryDir dir;
};

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A FIFO with no reader, a FIFO or a pipe whose reader never reads: the
// program waits, and a stop signal ends it at once with 128 + the signal.
TEST_F(OutputEdgeTest, AStopSignalEndsAWaitForAReaderPromptly) {
  struct Case {
    const char* what;
    int signal;
    bool fifo;         // else standard output is a pipe
    bool openReader;  // a reader that holds the FIFO open but never reads
  };
  const Case cases[] = {
      {"a FIFO with no reader", SIGTERM, true, false},
      {"a FIFO whose reader never reads", SIGHUP, true, true},
      {"a pipe whose reader never reads", SIGINT, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string fifo = Native("f.png");
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = -1;
    int pipeEnds[2] = {-1, -1};
    if (c.openReader) reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    if (!c.fifo) {
      ASSERT_EQ(::pipe(pipeEnds), 0);
    }
    // A small pipe, so that the picture cannot fit into it.
    if (reader >= 0) ::fcntl(reader, F_SETPIPE_SZ, 4096);
    if (pipeEnds[0] >= 0) ::fcntl(pipeEnds[0], F_SETPIPE_SZ, 4096);

    QProcess p;
    p.setProcessEnvironment(Environment(true));
    p.setWorkingDirectory(dir.path());
    if (!c.fifo) {
      const int writeEnd = pipeEnds[1];
      p.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    }
    p.start(QStringLiteral(ORRERY_EXECUTABLE),
            kPicture + QStringList{"--objects", "all", "-o", c.fifo ? "f.png" : "-"});
    ASSERT_TRUE(p.waitForStarted(kTimeoutMs));
    if (pipeEnds[1] >= 0) ::close(pipeEnds[1]);
    QThread::msleep(1500);  // long enough to start, draw and block
    ASSERT_EQ(p.state(), QProcess::Running) << "it should be waiting for its reader";
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), c.signal), 0);
    QElapsedTimer clock;
    clock.start();
    const bool ended = p.waitForFinished(kPromptMs);
    if (!ended) p.kill();
    EXPECT_TRUE(ended) << "still waiting " << kPromptMs << " ms after the signal";
    p.waitForFinished(kTimeoutMs);
    if (reader >= 0) ::close(reader);
    if (pipeEnds[0] >= 0) ::close(pipeEnds[0]);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 128 + c.signal);
    EXPECT_EQ(Entries(), QStringList{"f.png"});  // the FIFO, and nothing left behind
  }
}

// A reader that takes a few bytes and closes its end: the program ends
// quietly with status 0, the same for a FIFO and for standard output.
TEST_F(OutputEdgeTest, AReaderThatClosesEarlyEndsTheOutputQuietly) {
  const std::string fifo = Native("f.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread reader([&] {
    const int fd = ::open(fifo.c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fcntl(fd, F_SETPIPE_SZ, 4096);
    char head[10];
    [[maybe_unused]] const ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
  });
  // Far more bytes than a pipe holds.
  const QStringList large = {"render", "--objects", "all", "--size", "800x600", "--pixel-ratio", "4"};
  const Outcome run = RunProgram(large + QStringList{"-o", "f.png"}, dir.path());
  const int unblock = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (unblock >= 0) ::close(unblock);
  reader.join();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err.toStdString(), "");

  QProcess shell;
  shell.setProcessEnvironment(Environment(true));
  shell.start("/bin/bash",
              QStringList{"-c", "\"$0\" \"${@}\" | head -c 10 >/dev/null; exit ${PIPESTATUS[0]}",
                          QStringLiteral(ORRERY_EXECUTABLE)} +
                  large + QStringList{"-o", "-"});
  ASSERT_TRUE(shell.waitForFinished(kTimeoutMs));
  EXPECT_EQ(shell.exitCode(), 0);
  EXPECT_EQ(shell.readAllStandardError(), "");
}

// A video named through a symbolic link is written to the link's target,
// and "%%" in its name is a literal "%", as for every other output.
TEST_F(OutputEdgeTest, VideosFollowLinksAndTakePercentSignsLiterally) {
  for (const char* extension : {"mp4", "webm"}) {
    SCOPED_TRACE(extension);
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    const QString target = QStringLiteral("target.") + extension;
    const QString link = QStringLiteral("link.") + extension;
    {
      QFile old(Path(target.toUtf8().constData()));
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old bytes");
    }
    ASSERT_TRUE(QFile::link(target, Path(link.toUtf8().constData())));
    const QStringList video = {"render", "--size", "40x30", "--date", "2017-02-09", "--to",
                               "2017-02-11"};
    Outcome run = RunProgram(video + QStringList{"-o", link}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(Path(link.toUtf8().constData())).isSymLink());
    EXPECT_EQ(DecodeVideo(Native(target.toUtf8().constData()), {}).frames, 3);

    run = RunProgram(video + QStringList{"-o", QStringLiteral("d%%.") + extension}, dir.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Entries(), (QStringList{QStringLiteral("d%.") + extension, link, target}));
  }
}

// A file its owner made read-only (mode 444) is refused, as the shell's `>`
// refuses it, and keeps its bytes. Needs an ordinary user: root may write
// anything, so as root the program runs as nobody.
TEST_F(OutputEdgeTest, AWriteProtectedFileIsRefusedAndKept) {
  const bool root = ::geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  if (root) {
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
  }
  for (const char* name : {"ro.png", "ro.svg", "ro.mp4"}) {
    SCOPED_TRACE(name);
    const QString path = Path(name);
    {
      QFile old(path);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write("old bytes");
    }
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0444), 0);
    if (root) {
      ASSERT_EQ(::chown(path.toLocal8Bit().constData(), kNobody, kNobody), 0);
    }
    const Outcome run = RunProgram({"render", "--size", "40x30", "-o", name}, dir.path(),
                                   Environment(true), [root](QProcess& p) {
                                     if (!root) return;
                                     p.setChildProcessModifier([] {
                                       if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                                         ::_exit(99);
                                       }
                                     });
                                   });
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_EQ(run.err, QStringLiteral("orrery: cannot write '%1': it is write-protected\n")
                           .arg(name));
    EXPECT_EQ(Bytes(path), "old bytes");
  }
  EXPECT_EQ(Entries(), (QStringList{"ro.mp4", "ro.png", "ro.svg"}));
}

}  // namespace
