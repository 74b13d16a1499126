// The population generator as a user calls it: help is a success, a wrong
// call is bad input.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

namespace {

struct ToolRun {
  int status = -1;
  QString out, err;
};

ToolRun RunTool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(ORRERY_MAKE_POPULATION), args);
  EXPECT_TRUE(p.waitForFinished(30000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace

TEST(MakePopulationCli, HelpIsSuccessAndAWrongCallIsNot) {
  for (const char* help : {"--help", "-h"}) {
    const ToolRun run = RunTool({help});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_TRUE(run.out.startsWith("usage: orrery-make-population")) << run.out.toStdString();
  }
  const ToolRun wrong = RunTool({"many"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_TRUE(wrong.err.startsWith("usage:"));
  const ToolRun two = RunTool({"2", "7"});
  EXPECT_EQ(two.status, 0);
  EXPECT_EQ(two.out.count('\n'), 43 + 2);
}
