// A window moved between screens of different device pixel ratios redraws
// its picture at the new screen's ratio. Two off-screen screens, the second
// with scale factor 2, set up before the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "view/drawing_area.h"
#include "view/main_window.h"

namespace {

class ScreenChange : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile screens(dir.filePath("screens.json"));
    ASSERT_TRUE(screens.open(QIODevice::WriteOnly));
    screens.write(R"({"screens": [
      {"name": "plain", "x": 0, "y": 0, "width": 2000, "height": 1200,
       "logicalDpi": 96, "logicalBaseDpi": 96},
      {"name": "hidpi", "x": 2000, "y": 0, "width": 4000, "height": 2400,
       "logicalDpi": 96, "logicalBaseDpi": 96}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", "plain=1;hidpi=2");
    static int argc = 1;
    static char name[] = "screen_change_test";
    static char* argv[] = {name, nullptr};
    // Never destroyed, as the other tests' application: Qt's own statics may
    // be gone by the time static objects are.
    new QApplication(argc, argv);
  }

  static QScreen* Screen(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == QLatin1String(name)) return screen;
    }
    return nullptr;
  }
};

TEST_F(ScreenChange, MovingToAScreenOfAnotherRatioRedrawsAtThatRatio) {
  QScreen* plain = Screen("plain");
  QScreen* hidpi = Screen("hidpi");
  ASSERT_TRUE(plain != nullptr && hidpi != nullptr);
  ASSERT_EQ(hidpi->devicePixelRatio(), 2.0);

  MainWindow form;
  const auto moveTo = [&form](QScreen* screen) {
    form.windowHandle()->setScreen(screen);
    form.move(screen->geometry().topLeft());
  };
  form.winId();  // the native window, to place on a screen
  moveTo(plain);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  EXPECT_EQ(form.ShownScene().Frame().size(), QSize(872, 778));

  moveTo(hidpi);
  QTRY_COMPARE_WITH_TIMEOUT(form.ShownScene().Frame().devicePixelRatio(), 2.0, 5000);
  EXPECT_EQ(form.ShownScene().Frame().size(), QSize(1744, 1556));
  QImage shown = form.Drawing().grab().toImage().convertToFormat(QImage::Format_RGB32);
  QImage frame = form.ShownScene().Frame().copy();
  shown.setDevicePixelRatio(1.0);
  frame.setDevicePixelRatio(1.0);
  EXPECT_EQ(shown, frame);

  moveTo(plain);
  QTRY_COMPARE_WITH_TIMEOUT(form.ShownScene().Frame().devicePixelRatio(), 1.0, 5000);
  EXPECT_EQ(form.ShownScene().Frame().size(), QSize(872, 778));
}

}  // namespace
