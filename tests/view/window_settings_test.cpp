// The settings kept between runs when they are damaged, cannot be written,
// or meet the command line's options.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "view/control_panel.h"
#include "view/main_window.h"
#include "view/object_list.h"
#include "view/view_settings.h"
#include "picture/window_layout.h"
#include "picture/window_options.h"

namespace {

std::unique_ptr<QSettings> SettingsAt(const QString& path) {
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

struct Switches {
  bool truePositions, belts;
  OverlayOptions overlays;
};

Switches SwitchesOf(const MainWindow& w) {
  return {w.Panel().TruePositionsCheckBox()->isChecked(), w.Panel().BeltsCheckBox()->isChecked(),
          w.OverlayChoices()};
}

TEST(ViewSettings, ATextThatIsNoSwitchReadsAsTheDefault) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("orrery.conf"));
  WriteFile(path,
            "[objects]\ntruePositions=maybe\nbelts=banana\n"
            "[picture]\nlegend=banana\ndateStamp=true\nscaleBar=1\nedgeMarkers=yes\ndeclutter=\n");
  const MainWindow bare;
  MainWindow form;
  form.UseSettings(SettingsAt(path));
  const Switches read = SwitchesOf(form);
  EXPECT_EQ(read.truePositions, SwitchesOf(bare).truePositions);
  EXPECT_EQ(read.belts, SwitchesOf(bare).belts);
  EXPECT_EQ(read.overlays, (OverlayOptions{.dateStamp = true, .scaleBar = true}));
}

TEST(ViewSettings, TheBeltsAreRememberedAndStartTickedWithNothingStored) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("orrery.conf"));
  const MainWindow bare;
  for (const bool belts : {false, true, false}) {
    {
      MainWindow form;
      form.UseSettings(SettingsAt(path));
      form.Panel().BeltsCheckBox()->setChecked(belts);
      form.SaveSettings();
    }
    MainWindow again;
    again.UseSettings(SettingsAt(path));
    EXPECT_EQ(again.Panel().BeltsCheckBox()->isChecked(), belts);
  }
  MainWindow first;
  first.UseSettings(SettingsAt(dir.filePath(QStringLiteral("none.conf"))));
  EXPECT_TRUE(first.Panel().BeltsCheckBox()->isChecked());
  EXPECT_EQ(first.Panel().BeltsCheckBox()->isChecked(), bare.Panel().BeltsCheckBox()->isChecked());
}

TEST(ViewSettings, CommandLineOptionsHoldForTheirRunOnlyTheUsersChangesAreSaved) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("orrery.conf"));
  const MainWindow bare;
  std::vector<bool> onlyEarth(36, false);
  onlyEarth[3] = true;
  WindowOptions options;
  options.ticked = onlyEarth;
  options.noBelts = true;
  options.step = 7;
  options.truePositions = true;
  {
    MainWindow form;
    form.UseSettings(SettingsAt(path));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Apply(options);
    ASSERT_TRUE(form.Panel().TruePositionsCheckBox()->isChecked());  // the run has them
    ASSERT_EQ(form.Step(), 7);
    ASSERT_FALSE(form.Panel().BeltsCheckBox()->isChecked());
    form.close();
  }
  {
    MainWindow plain;
    plain.UseSettings(SettingsAt(path));
    EXPECT_EQ(SwitchesOf(plain).truePositions, SwitchesOf(bare).truePositions);
    EXPECT_EQ(SwitchesOf(plain).belts, SwitchesOf(bare).belts);
    EXPECT_EQ(plain.Step(), bare.Step());
    EXPECT_EQ(plain.Panel().Objects()->Ticks(), bare.Panel().Objects()->Ticks());
  }
  {
    // What the user changes after the options is a choice, and is saved.
    MainWindow form;
    form.UseSettings(SettingsAt(path));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.Apply(options);
    form.Panel().StepField()->setText(QStringLiteral("30"));
    form.Panel().TruePositionsCheckBox()->setChecked(false);
    form.Panel().TruePositionsCheckBox()->setChecked(true);  // back as the option set it
    form.close();
  }
  MainWindow again;
  again.UseSettings(SettingsAt(path));
  EXPECT_EQ(again.Step(), 30);
  EXPECT_EQ(SwitchesOf(again).truePositions, SwitchesOf(bare).truePositions);
  EXPECT_EQ(SwitchesOf(again).belts, SwitchesOf(bare).belts);
}

TEST(ViewSettings, SettingsThatCannotBeWrittenAreSaidOnce) {
  QTemporaryDir dir;
  // A folder that cannot be made (a file is in its place), even for root.
  WriteFile(dir.filePath(QStringLiteral("file")), "x");
  {
    MainWindow form;
    form.UseSettings(SettingsAt(dir.filePath(QStringLiteral("file/orrery.conf"))));
    EXPECT_TRUE(form.LoadStatus().contains(QStringLiteral("Настройки не будут сохранены")))
        << form.LoadStatus().toStdString();
    testing::internal::CaptureStderr();
    form.SaveSettings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said already
  }
  // Writable at start, gone by the close: said on stderr, once.
  const QString folder = dir.filePath(QStringLiteral("later"));
  ASSERT_TRUE(QDir().mkpath(folder));
  MainWindow form;
  form.UseSettings(SettingsAt(folder + QStringLiteral("/orrery.conf")));
  EXPECT_EQ(form.LoadStatus(), QString());
  ASSERT_TRUE(QDir(folder).removeRecursively());
  WriteFile(folder, "x");
  testing::internal::CaptureStderr();
  form.SaveSettings();
  form.SaveSettings();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("settings could not be written"), std::string::npos) << said;
  EXPECT_EQ(said.find("settings could not be written"), said.rfind("settings could not be written"));
}

TEST(WindowGeometry, ABrokenRecordGivesTheDefaultWindowCentredOneTooLargeFitsInside) {
  const QRect large(0, 0, 1920, 1080);
  MainWindow source;
  const QByteArray whole = source.saveGeometry();
  const QByteArray broken[] = {QByteArray(), QByteArray("banana"), whole.left(20),
                               whole.left(whole.size() - 3), QByteArray(whole.size(), '\0')};
  for (const QByteArray& record : broken) {
    MainWindow form;
    RestoreWindowGeometry(form, record, large);
    EXPECT_EQ(form.size(), QSize(kWindowWidth, kWindowHeight)) << record.size();
    EXPECT_LE((form.geometry().center() - large.center()).manhattanLength(), 2) << record.size();
  }
  // Saved on a large screen, opened on a small one: inside, at least the
  // smallest window, every control within it.
  MainWindow big;
  big.setGeometry(40, 60, 1800, 1000);
  const QByteArray fromLarge = big.saveGeometry();
  const QRect small(0, 0, 1366, 768);
  MainWindow form;
  RestoreWindowGeometry(form, fromLarge, small);
  EXPECT_TRUE(small.contains(form.geometry()))
      << form.x() << "," << form.y() << " " << form.width() << "x" << form.height();
  EXPECT_GE(form.width(), form.minimumWidth());
  EXPECT_GE(form.height(), form.minimumHeight());
}

}  // namespace

// A file the user opened comes back at the next start; one named on the
// command line does not; one that has gone is skipped with a note.
TEST(ViewSettings, FilesTheUserLoadedAreLoadedAgainAtTheNextStart) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("orrery.conf"));
  const QString opened = dir.filePath(QStringLiteral("comets.txt"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ORRERY_DATA_DIR "/comets.txt"), opened));
  {
    MainWindow form;
    form.UseSettings(SettingsAt(path));
    form.SetOpenNameChooser([&] { return opened; });
    form.OpenOrbitFile();
    form.LoadOrbitFiles({QStringLiteral(ORRERY_DATA_DIR "/mpcorb-ceres-pallas.dat")});
    EXPECT_EQ(form.LoadedBodyCount(), 6u);
    form.SaveSettings();
  }
  {
    MainWindow again;
    again.UseSettings(SettingsAt(path));
    again.LoadRememberedFiles();
    EXPECT_EQ(again.LoadedBodyCount(), 4u);  // the comets, not Ceres and Pallas
    EXPECT_FALSE(again.LoadStatus().contains(QStringLiteral("пропущен")));
    again.SaveSettings();
  }
  ASSERT_TRUE(QFile::remove(opened));
  {
    MainWindow gone;
    gone.UseSettings(SettingsAt(path));
    gone.LoadRememberedFiles();
    EXPECT_EQ(gone.LoadedBodyCount(), 0u);
    EXPECT_EQ(gone.LoadStatus(), QStringLiteral("Файл %1 больше не найден: пропущен").arg(opened));
    gone.SaveSettings();
  }
  EXPECT_TRUE(SettingsAt(path)->value(QLatin1String(kRememberedFilesKey)).toStringList().isEmpty());
}
