// The commands write the same in every language: scripts that read them do
// not break when the user's language changes. Run as users run the program.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kTimeoutMs = 30000;

// The program's standard output, and the bytes of the file it wrote.
struct Result {
  int status = -1;
  QByteArray out;
  QByteArray file;
};

Result RunIn(const QStringList& args, const char* language, const QString& file = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("LANGUAGE", language);
  env.insert("LANG", QStringLiteral("%1.UTF-8").arg(language));
  env.remove("LC_ALL");
  // Never the user's own settings.
  static const QTemporaryDir config;
  env.insert("XDG_CONFIG_HOME", config.path());
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(ORRERY_EXECUTABLE), args);
  EXPECT_TRUE(p.waitForFinished(kTimeoutMs)) << args.join(' ').toStdString();
  Result r{p.exitCode(), p.readAllStandardOutput(), {}};
  QFile written(file);
  if (!file.isEmpty() && written.open(QIODevice::ReadOnly)) r.file = written.readAll();
  return r;
}

TEST(CommandsInEveryLanguage, PrintAndDrawTheSame) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QStringList positions = {"positions", "--date",   "2017-02-09", "--objects",
                                 "all",       "--format", "json"};
  const QString png = dir.filePath("feb9.png");
  const QStringList render = {"render", "--date", "2017-02-09", "--objects", "all", "-o", png};

  const Result russian = RunIn(positions, "ru_RU");
  ASSERT_EQ(russian.status, 0);
  EXPECT_TRUE(russian.out.contains("Комета Галлея"));  // catalogue names as they are
  const Result russianPicture = RunIn(render, "ru_RU", png);
  ASSERT_FALSE(russianPicture.file.isEmpty());
  for (const char* language : {"en_US", "en_GB", "de_DE"}) {
    EXPECT_EQ(RunIn(positions, language).out, russian.out) << language;
    EXPECT_EQ(RunIn(render, language, png).file, russianPicture.file) << language;
  }
}

TEST(CommandsInEveryLanguage, EnglishNamesSelectTheCatalogueObjects) {
  const Result english = RunIn(
      {"positions", "--date", "2017-02-09", "--objects", "Comet Halley,Mercury,Dwarf pl. Pluto"},
      "en_US");
  const Result russian =
      RunIn({"positions", "--date", "2017-02-09", "--objects", "Комета Галлея,Меркурий,Кп. Плутон"},
            "ru_RU");
  ASSERT_EQ(english.status, 0);
  EXPECT_EQ(english.out, russian.out);
  EXPECT_EQ(english.out.count('\n'), 4);  // the header and three objects
}

}  // namespace
