// orrery update against a server of the test's own: a download, a
// conditional second request, every kind of failure leaving the local copy
// as it was, Ctrl-C during a stalled transfer, and --catalogue reading the
// copy as --elements reads the file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <zlib.h>

#include "app/local_http_server.h"
#include "app/program_run.h"
#include "catalogue/catalogue_sources.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);
constexpr char kEtag[] = "\"v1\"";

std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

std::string Gzip(const std::string& plain) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(compressBound(plain.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
  z.avail_in = static_cast<uInt>(plain.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

LocalHttpServer::Reply Answer(const std::string& status, const std::string& body,
                              const std::string& extraHeaders = {}) {
  return {"HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body};
}

// The server's paths: good catalogues, and each way an answer can fail.
LocalHttpServer::Reply Script(const std::string& path, const std::string& headers) {
  static const std::string comets = FileBytes(kData + "/comets.txt");
  static const std::string mpcorb = Gzip(FileBytes(kData + "/mpcorb-ceres-pallas.dat"));
  if (path == "/CometEls.txt") {
    if (headers.find(std::string("if-none-match: ") + kEtag) != std::string::npos) {
      return {"HTTP/1.1 304 Not Modified\r\nETag: " + std::string(kEtag) + "\r\nConnection: close\r\n\r\n"};
    }
    return Answer("200 OK", comets, "ETag: " + std::string(kEtag) + "\r\n");
  }
  if (path == "/MPCORB.DAT.gz") return Answer("200 OK", mpcorb, "Content-Type: application/gzip\r\n");
  if (path == "/cut.gz") return Answer("200 OK", mpcorb.substr(0, mpcorb.size() / 2));
  if (path == "/error-page") {
    return Answer("200 OK", "<!DOCTYPE html>\n<html><body>Service unavailable</body></html>\n",
                  "Content-Type: text/html\r\n");
  }
  if (path == "/empty") return Answer("200 OK", "");
  if (path.rfind("/sbdb?", 0) == 0) return Answer("200 OK", FileBytes(kData + "/sbdb-ceres.json"));
  if (path == "/500") return Answer("500 Internal Server Error", "<html>oops</html>");
  if (path == "/stall") {
    return {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" + comets.substr(0, 100),
            true};
  }
  return Answer("404 Not Found", "<html>no such file</html>");
}

// A program environment with its own data folder and no proxy, so that the
// requests reach the local server.
struct UpdateSetup {
  QTemporaryDir home;
  QProcessEnvironment env = Environment(true);
  UpdateSetup() {
    env.insert("XDG_DATA_HOME", home.path());
    for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
      env.remove(proxy);
    }
  }
  QString Folder() const { return home.path() + "/orrery/catalogues"; }
  Outcome Run(const QStringList& args, const std::function<void(QProcess&)>& before = {}) const {
    return RunProgram(args, QDir::tempPath(), env, before);
  }
};

QStringList FolderFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(CatalogueUpdate, DownloadsThenAsksConditionallyAndAtMostOnceAMinute) {
  LocalHttpServer server(Script);
  const UpdateSetup setup;
  const QString url = QString::fromStdString(server.Url("/CometEls.txt"));

  const Outcome first = setup.Run({"update", "comets", "--url", url});
  ASSERT_EQ(first.status, 0) << first.err.toStdString();
  EXPECT_EQ(first.out, "comets: 4 bodies, 684 bytes\n");
  EXPECT_EQ(FileBytes(setup.Folder() + "/CometEls.txt"), FileBytes(kData + "/comets.txt"));
  ASSERT_EQ(server.Requests("/CometEls.txt").size(), 1u);
  EXPECT_NE(server.Requests("/CometEls.txt")[0].find("user-agent: orrery/" ORRERY_VERSION),
            std::string::npos);
  EXPECT_EQ(server.Requests("/CometEls.txt")[0].find("if-none-match"), std::string::npos);

  // Within the minute nothing is asked.
  const Outcome soon = setup.Run({"update", "comets", "--url", url});
  EXPECT_EQ(soon.status, 0);
  EXPECT_TRUE(soon.err.contains("at most one request a minute")) << soon.err.toStdString();
  EXPECT_EQ(server.Requests("/CometEls.txt").size(), 1u);

  const Outcome second = setup.Run({"update", "comets", "--url", url, "--force"});
  ASSERT_EQ(second.status, 0) << second.err.toStdString();
  EXPECT_TRUE(second.out.startsWith("comets: up to date (downloaded 20")) << second.out.toStdString();
  ASSERT_EQ(server.Requests("/CometEls.txt").size(), 2u);
  EXPECT_NE(server.Requests("/CometEls.txt")[1].find(std::string("if-none-match: ") + kEtag), std::string::npos);
  EXPECT_EQ(FileBytes(setup.Folder() + "/CometEls.txt"), FileBytes(kData + "/comets.txt"));

  const Outcome listed = setup.Run({"catalogues"});
  ASSERT_EQ(listed.status, 0);
  EXPECT_TRUE(listed.out.contains(QRegularExpression("\ncomets\t20[0-9-]+T[0-9:]+Z\t684\t4\t" +
                                                     QRegularExpression::escape(url) + "\n")))
      << listed.out.toStdString();
  // A source never downloaded is listed with its table address, and dashes.
  const CatalogueSource* nea = FindCatalogueSource("nea");
  ASSERT_NE(nea, nullptr);
  EXPECT_TRUE(listed.out.contains("\nnea\t-\t-\t-\t" + QString::fromUtf8(nea->url.data(), static_cast<qsizetype>(nea->url.size())) + "\n"))
      << listed.out.toStdString();
}

TEST(CatalogueUpdate, GzipSourceIsKeptInflated) {
  LocalHttpServer server(Script);
  const UpdateSetup setup;
  const Outcome run = setup.Run({"update", "mpcorb", "--url", QString::fromStdString(server.Url("/MPCORB.DAT.gz"))});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_EQ(FileBytes(setup.Folder() + "/MPCORB.DAT"), FileBytes(kData + "/mpcorb-ceres-pallas.dat"));
}

// Each failure: status 1, one line naming the source and the cause, the
// copy byte for byte as it was and no temporary file.
TEST(CatalogueUpdate, EveryFailureLeavesTheCopyAndNoTemporaryFile) {
  struct Case {
    const char* source;
    const char* goodPath;
    const char* badPath;
    const char* cause;
    bool fullDisk = false;  // no file may grow beyond 100 bytes, as on a full disk
  };
  const Case cases[] = {
      {"comets", "/CometEls.txt", "/error-page", "comets: the answer is an HTML page, not an orbit file"},
      {"mpcorb", "/MPCORB.DAT.gz", "/cut.gz", "mpcorb: the gzip stream is cut off"},
      {"comets", "/CometEls.txt", "/empty", "comets: the answer is empty"},
      {"comets", "/CometEls.txt", "/missing", "comets: the server answered HTTP 404"},
      {"comets", "/CometEls.txt", "/500", "comets: the server answered HTTP 500"},
      {"comets", "/CometEls.txt", "/stall", "comets: no data for 1 s (stalled transfer)"},
      {"comets", "/CometEls.txt", "/README.md", "comets: the server answered HTTP 404"},
      {"comets", "/CometEls.txt", "/CometEls.txt", "comets: cannot write ", true},
  };
  LocalHttpServer server(Script);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badPath);
    const UpdateSetup setup;
    const Outcome good = setup.Run({"update", c.source, "--url", QString::fromStdString(server.Url(c.goodPath))});
    ASSERT_EQ(good.status, 0) << good.err.toStdString();
    const QStringList files = FolderFiles(setup.Folder());
    ASSERT_EQ(files.size(), 2);  // the copy and its note
    const QString copy = setup.Folder() + '/' + files[0];
    const std::string before = FileBytes(copy);

    const auto limitFiles = [](QProcess& p) {
      p.setChildProcessModifier([] {
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);  // a write beyond the limit fails instead
      });
    };
    // Without a validator the server's full answer comes again.
    if (c.fullDisk) QFile::remove(setup.Folder() + '/' + files[1]);
    // The note may be written (it records the request); nothing else may appear.
    const auto copies = [&] { return FolderFiles(setup.Folder()).filter(QRegularExpression("^(?!.*\\.note$)")); };
    const QStringList left = copies();
    const Outcome bad = setup.Run(
        {"update", c.source, "--url", QString::fromStdString(server.Url(c.badPath)), "--force", "--timeout", "1"},
        c.fullDisk ? std::function<void(QProcess&)>(limitFiles) : std::function<void(QProcess&)>());
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.startsWith(QString("orrery: ") + c.cause)) << bad.err.toStdString();
    EXPECT_EQ(bad.err.count('\n'), 1);
    EXPECT_EQ(FileBytes(copy), before);
    EXPECT_EQ(copies(), left);
    EXPECT_EQ(copies(), QStringList{files[0]});
  }
}

TEST(CatalogueUpdate, RefusedUrlsAndNamesAskNothing) {
  const UpdateSetup setup;
  const struct {
    QStringList args;
    int status;
    const char* message;
  } cases[] = {
      {{"update", "comets", "--url", "file:///etc/passwd"}, 1, "comets: 'file:///etc/passwd' is not an http or https URL"},
      {{"update", "../../etc/passwd"}, 2, "'../../etc/passwd' is no catalogue source"},
      {{"update", "comets", "nea", "--url", "http://127.0.0.1:1/"}, 2, "--url replaces the URL of one source"},
      {{"update", "sbdb:a\"b"}, 2, "a designation holds no control character, quote"},
      {{"update", "comets", "--timeout", "0"}, 2, "--timeout:"},
      {{"positions", "--catalogue", "comets"}, 2, "--catalogue: no local copy of 'comets'; run: orrery update comets"},
  };
  for (const auto& c : cases) {
    const Outcome run = setup.Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.join(' ').toStdString();
    EXPECT_TRUE(run.err.startsWith(QString("orrery: ") + c.message)) << run.err.toStdString();
  }
  EXPECT_TRUE(FolderFiles(setup.Folder()).isEmpty());
}

TEST(CatalogueUpdate, FirstUpdateWithoutNamesListsTheSources) {
  const UpdateSetup setup;
  const Outcome run = setup.Run({"update"});
  ASSERT_EQ(run.status, 0);
  for (const char* name : {"mpcorb", "nea", "comets", "distant", "sbdb:DESIGNATION", "orrery update comets"}) {
    EXPECT_TRUE(run.out.contains(name)) << name;
  }
}

TEST(CatalogueUpdate, CtrlCDuringAStallEndsAtOnceWithStatus130) {
  LocalHttpServer server(Script);
  const UpdateSetup setup;
  ASSERT_EQ(setup.Run({"update", "comets", "--url", QString::fromStdString(server.Url("/CometEls.txt"))}).status, 0);
  const std::string before = FileBytes(setup.Folder() + "/CometEls.txt");

  QProcess p;
  p.setProcessEnvironment(setup.env);
  p.start(QStringLiteral(ORRERY_EXECUTABLE),
          {"update", "comets", "--force", "--url", QString::fromStdString(server.Url("/stall"))});
  ASSERT_TRUE(server.WaitForRequest("/stall", 20));
  ::kill(static_cast<pid_t>(p.processId()), SIGINT);
  // Well within the 30 s the stall would take to be noticed.
  ASSERT_TRUE(p.waitForFinished(5000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 130);
  EXPECT_EQ(FileBytes(setup.Folder() + "/CometEls.txt"), before);
  EXPECT_EQ(FolderFiles(setup.Folder()), QStringList({"CometEls.txt", "CometEls.txt.note"}));
}

TEST(CatalogueUpdate, CatalogueGivesTheBodiesElementsGivesForTheSameFile) {
  LocalHttpServer server(Script);
  const UpdateSetup setup;
  ASSERT_EQ(setup.Run({"update", "comets", "--url", QString::fromStdString(server.Url("/CometEls.txt"))}).status, 0);
  const QStringList commands[] = {
      {"positions", "--date", "2024-10-12", "--objects", "all"},
      {"positions", "--date", "2024-10-12", "--objects", "C/2023 A3,Земля", "--precise"},
      {"list"},
  };
  for (const QStringList& command : commands) {
    const Outcome byName = setup.Run(command + QStringList{"--catalogue", "comets"});
    const Outcome byFile = setup.Run(command + QStringList{"--elements", kData + "/comets.txt"});
    ASSERT_EQ(byName.status, 0) << byName.err.toStdString();
    ASSERT_EQ(byFile.status, 0) << byFile.err.toStdString();
    EXPECT_EQ(byName.outBytes, byFile.outBytes) << command.join(' ').toStdString();
    EXPECT_TRUE(byName.out.contains("C/2023 A3"));
  }
}

// The settings file replaces a source's URL, and an SBDB lookup's base: the
// designation reaches the server encoded, and the answer is stored under a
// name of the program's own as a one-body catalogue.
TEST(CatalogueUpdate, SettingsReplaceTheUrlsAndALookupBecomesACatalogue) {
  LocalHttpServer server(Script);
  const UpdateSetup setup;
  QDir().mkpath(setup.env.value("XDG_CONFIG_HOME") + "/orrery");
  QFile settings(setup.env.value("XDG_CONFIG_HOME") + "/orrery/orrery.conf");
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write(("[catalogues]\ncomets\\url=" + server.Url("/CometEls.txt") + "\nsbdb\\url=" +
                  server.Url("/sbdb") + "\n")
                     .c_str());
  settings.close();

  const Outcome comets = setup.Run({"update", "comets"});
  ASSERT_EQ(comets.status, 0) << comets.err.toStdString();
  EXPECT_EQ(server.Requests("/CometEls.txt").size(), 1u);

  const Outcome lookup = setup.Run({"update", "sbdb:1 Ceres/../x"});
  ASSERT_EQ(lookup.status, 0) << lookup.err.toStdString();
  EXPECT_EQ(lookup.out, "sbdb:1 Ceres/../x: 1 bodies, " +
                            QString::number(FileBytes(kData + "/sbdb-ceres.json").size()) + " bytes\n");
  // The object asked by its primary designation, one encoded query value.
  const std::string query = "/sbdb?sstr=1%20Ceres&full-prec=1";
  EXPECT_EQ(server.Requests(query).size(), 1u);
  EXPECT_EQ(FolderFiles(setup.Folder()),
            QStringList({"CometEls.txt", "CometEls.txt.note", "sbdb-312043657265732f2e2e2f78.json",
                         "sbdb-312043657265732f2e2e2f78.json.note"}));

  const Outcome list = setup.Run({"list", "--catalogue", "sbdb:1 Ceres/../x", "--catalogue", "comets"});
  ASSERT_EQ(list.status, 0) << list.err.toStdString();
  EXPECT_TRUE(list.out.contains("\n36\t(1) Ceres\tasteroid\n")) << list.out.toStdString();
  // Both copies are updated again when no name is given.
  const Outcome again = setup.Run({"update", "--force"});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_EQ(server.Requests("/CometEls.txt").size(), 2u);
  EXPECT_EQ(server.Requests(query).size(), 2u);
}
