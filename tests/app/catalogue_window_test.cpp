// The window's catalogues against a server of the test's own on 127.0.0.1:
// the dialog's update (a new copy listed; a server error and a stop that
// leave the copy as it was), showing a catalogue, the catalogues
// remembered from run to run, and Find's lookup in JPL's database.
#include "app/catalogue_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/catalogue_dialog.h"
#include "app/local_http_server.h"
#include "view/main_window.h"

namespace {

const QString kData = QStringLiteral(ORRERY_DATA_DIR);

std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

LocalHttpServer::Reply Answer(const std::string& status, const std::string& body) {
  return {"HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
          "\r\nConnection: close\r\nETag: \"v1\"\r\n\r\n" + body};
}

// JPL's answer for one object, in the API's shape (made-up elements of an
// Apollo asteroid that no built-in object has).
constexpr char kYr4[] = R"j({"object":{"fullname":"(2024 YR4)","des":"2024 YR4","kind":"au"},
 "orbit":{"epoch":"2460800.5","elements":[{"name":"e","value":"0.6616"},{"name":"a","value":"2.516"},
 {"name":"i","value":"3.408"},{"name":"om","value":"271.37"},{"name":"w","value":"134.36"},
 {"name":"ma","value":"40.5"}]}})j";

LocalHttpServer::Reply Script(const std::string& path, const std::string&) {
  static const std::string comets = FileBytes(kData + "/comets.txt");
  if (path == "/CometEls.txt") return Answer("200 OK", comets);
  if (path == "/500") return Answer("500 Internal Server Error", "<html>oops</html>");
  if (path == "/stall") {
    return {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n" +
                comets.substr(0, 100),
            true};
  }
  if (path == "/sbdb.api?sstr=2024%20YR4&full-prec=1") return Answer("200 OK", kYr4);
  if (path == "/sbdb.api?sstr=Nowhere&full-prec=1") {
    return Answer("200 OK", R"({"message":"specified object was not found","code":"200"})");
  }
  if (path == "/sbdb.api?sstr=Xyzzy&full-prec=1") {
    return Answer(
        "300 Multiple Choices",
        R"({"code":"300","message":"specified search string matched multiple records",)"
        R"j("list":[{"pdes":"2023 XY1"},{"pdes":"2688","name":"2688 Xyzzy (1982 HG1)"}]})j");
  }
  return Answer("404 Not Found", "<html>no such file</html>");
}

// Data and settings in folders of the test's own; requests go straight to
// the local server.
struct CatalogueWindowTest : ::testing::Test {
  QTemporaryDir home;
  LocalHttpServer server{Script};

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    for (const char* proxy :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
      qunsetenv(proxy);
    }
  }
  QString Folder() const { return home.filePath(QStringLiteral("data/orrery/catalogues")); }
  QStringList FolderFiles() const {
    return QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  static QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("orrery"),
                     QStringLiteral("orrery"));
  }
  void SetUrl(const QString& source, const std::string& path) {
    UserSettings().setValue("catalogues/" + source + "/url",
                            QString::fromStdString(server.Url(path)));
  }
  // A stored copy the update must leave alone.
  void PlaceCopy(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    QFile copy(Folder() + "/CometEls.txt");
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
  }
  static bool WaitUntilIdle(const CatalogueDialog& dialog, int ms = 10000) {
    return QTest::qWaitFor([&] { return !dialog.Updating(); }, ms);
  }
};

TEST_F(CatalogueWindowTest, UpdateListsTheNewCopyAndShowLoadsIt) {
  SetUrl("comets", "/CometEls.txt");
  MainWindow window;
  CatalogueDialog dialog(
      [&](const QString& name, const QString& path) { window.ShowCatalogue(name, path); });
  EXPECT_EQ(dialog.RowOf("comets").value(1), "нет копии");

  dialog.Choose({"comets"});
  dialog.UpdateChosen();
  EXPECT_TRUE(dialog.Updating());
  ASSERT_TRUE(WaitUntilIdle(dialog));
  EXPECT_EQ(dialog.Messages(), "comets: 4 bodies, 684 bytes");
  const QStringList row = dialog.RowOf("comets");
  EXPECT_EQ(row.value(1), QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd"));
  EXPECT_EQ(row.value(4), "4");
  EXPECT_EQ(row.value(5), QString::fromStdString(server.Url("/CometEls.txt")));
  EXPECT_EQ(FileBytes(Folder() + "/CometEls.txt"), FileBytes(kData + "/comets.txt"));

  dialog.ShowChosen();
  EXPECT_EQ(window.LoadedBodyCount(), 4u);
  EXPECT_EQ(window.ShownCatalogues(), QStringList{"comets"});
  EXPECT_TRUE(window.LoadStatus().startsWith("comets: ")) << window.LoadStatus().toStdString();
}

// The entry is offered only where the application gives the catalogues,
// and opens one dialog however often it is chosen.
TEST_F(CatalogueWindowTest, TheMenuEntryOpensOneDialog) {
  MainWindow window;
  auto* entry = window.findChild<QAction*>("cataloguesAction");
  ASSERT_NE(entry, nullptr);
  EXPECT_FALSE(entry->isVisible());
  ConnectCatalogues(window);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_EQ(entry->text(), "Каталоги…");
  entry->trigger();
  entry->trigger();
  const QList<CatalogueDialog*> dialogs = window.findChildren<CatalogueDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_TRUE(dialogs[0]->isVisible());
  EXPECT_FALSE(dialogs[0]->RowOf("bright").isEmpty());
}

TEST_F(CatalogueWindowTest, AServerErrorLeavesTheCopyAndSaysTheCode) {
  PlaceCopy("the old copy\n");
  SetUrl("comets", "/500");
  CatalogueDialog dialog({});
  dialog.Choose({"comets"});
  dialog.UpdateChosen();
  ASSERT_TRUE(WaitUntilIdle(dialog));
  EXPECT_EQ(dialog.Messages(), "comets: the server answered HTTP 500 Internal Server Error");
  EXPECT_EQ(FileBytes(Folder() + "/CometEls.txt"), "the old copy\n");
  EXPECT_EQ(FolderFiles(), (QStringList{"CometEls.txt", "CometEls.txt.note"}));
  // Within the minute the source is not asked again.
  dialog.UpdateChosen();
  EXPECT_FALSE(dialog.Updating());
  EXPECT_TRUE(dialog.Messages().endsWith("at most one request a minute"))
      << dialog.Messages().toStdString();
}

TEST_F(CatalogueWindowTest, StopDuringAStallEndsPromptlyAndLeavesNoTemporaryFile) {
  PlaceCopy("the old copy\n");
  SetUrl("comets", "/stall");
  CatalogueDialog dialog({});
  dialog.Choose({"comets"});
  dialog.UpdateChosen();
  ASSERT_TRUE(server.WaitForRequest("/stall", 10));
  QTest::qWait(100);
  EXPECT_EQ(FolderFiles().filter(".part").size(), 1);  // the answer is on its way
  QElapsedTimer clock;
  clock.start();
  dialog.CancelUpdate();
  ASSERT_TRUE(WaitUntilIdle(dialog, 2000));
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(dialog.Messages(), "comets: stopped; the local copy is as it was");
  EXPECT_EQ(FileBytes(Folder() + "/CometEls.txt"), "the old copy\n");
  EXPECT_EQ(FolderFiles(), (QStringList{"CometEls.txt", "CometEls.txt.note"}));
}

TEST_F(CatalogueWindowTest, ShownCataloguesAreLoadedAgainAndAGoneOneIsSaid) {
  PlaceCopy(QByteArray::fromStdString(FileBytes(kData + "/comets.txt")));
  const QString settingsFile = home.filePath(QStringLiteral("window.conf"));
  {
    MainWindow window;
    QStringList errors;
    window.SetErrorSink([&errors](const QString& text) { errors << text; });
    window.UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    ConnectCatalogues(window);
    window.ShowCatalogue("comets", Folder() + "/CometEls.txt");
    window.ShowCatalogue("nea", Folder() + "/NEA.txt");  // not there: said, and not remembered
    EXPECT_TRUE(QTest::qWaitFor([&errors] { return errors.size() == 1; }, 2000));
    window.SaveSettings();
  }
  EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value("files/catalogues").toStringList(),
            QStringList{"comets"});
  QSettings(settingsFile, QSettings::IniFormat)
      .setValue("files/catalogues", QStringList{"comets", "sbdb:Gone"});

  MainWindow again;
  again.UseSettings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
  ConnectCatalogues(again);
  again.LoadRememberedFiles();
  EXPECT_EQ(again.LoadedBodyCount(), 4u);
  EXPECT_EQ(again.ShownCatalogues(), QStringList{"comets"});
  EXPECT_TRUE(again.LoadStatus().contains("sbdb:Gone")) << again.LoadStatus().toStdString();
  again.SaveSettings();
  EXPECT_EQ(QSettings(settingsFile, QSettings::IniFormat).value("files/catalogues").toStringList(),
            QStringList{"comets"});
}

// Find offers the lookup for a designation it does not know; the answer
// is kept as a catalogue of one body and shown, or what JPL said is.
TEST_F(CatalogueWindowTest, FindLooksUpAnUnknownDesignationInJplsDatabase) {
  UserSettings().setValue("catalogues/sbdb/url", QString::fromStdString(server.Url("/sbdb.api")));
  const struct {
    const char* typed;
    std::size_t bodies;
    const char* said;  // the end of the status line
  } cases[] = {
      {"2024 YR4", 1, "sbdb:2024 YR4: объектов — 1"},
      {"Nowhere", 0,
       "sbdb:Nowhere: the answer is no usable orbit file: JPL's database: specified object was not "
       "found"},
      {"Xyzzy", 0,
       "sbdb:Xyzzy: JPL's database: specified search string matched multiple records (2023 XY1, "
       "2688 Xyzzy (1982 HG1))"},
  };
  for (const auto& c : cases) {
    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ConnectCatalogues(window);
    window.OpenFind();
    auto* field = window.findChild<QLineEdit*>("findField");
    auto* lookUp = window.findChild<QPushButton*>("lookUpButton");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(lookUp, nullptr);
    field->setText(c.typed);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(lookUp->isVisible()) << c.typed;
    EXPECT_EQ(lookUp->text(), "искать в JPL SBDB");
    lookUp->click();
    EXPECT_FALSE(field->isVisible());
    const QString name = QStringLiteral("sbdb:") + c.typed;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.LoadStatus().contains("JPL SBDB…"); }, 10000))
        << c.typed << ": " << window.LoadStatus().toStdString();
    EXPECT_TRUE(window.LoadStatus().contains(c.said)) << window.LoadStatus().toStdString();
    EXPECT_EQ(window.LoadedBodyCount(), c.bodies) << c.typed;
    EXPECT_EQ(window.ShownCatalogues().contains(name), c.bodies > 0) << c.typed;
    EXPECT_EQ(QFile::exists(Folder() + "/sbdb-" + QString::fromLatin1(QByteArray(c.typed).toHex()) +
                            ".json"),
              c.bodies > 0)
        << c.typed;
  }
}

}  // namespace
