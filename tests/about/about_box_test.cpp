#include "about/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "view/main_window.h"

namespace {

int LineCount(const QString& text) { return static_cast<int>(text.split('\n').size()); }

TEST(AboutBox, LayoutCaptionAndNotice) {
  TF35 box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Около ..."));
  EXPECT_EQ(box.size(), QSize(264, 139));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(box.I1->geometry(), QRect(20, 22, 64, 64));
  EXPECT_EQ(box.L3->geometry().right(), 249);
  EXPECT_EQ(box.L3->geometry().top(), 67);
  EXPECT_TRUE(box.L3->font().italic());
  EXPECT_TRUE(box.L3->alignment() & Qt::AlignRight);
  // Our build records its build time, so the label has four lines.
  const QString text = box.L3->text();
  EXPECT_EQ(LineCount(text), 4);
  EXPECT_TRUE(text.startsWith(QString::fromUtf8(kRightsNotice).replace("\r\n", "\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\nAll rights reserved")));
  EXPECT_GT(box.L3->height(), 28);  // grew downward with its text
}

TEST(AboutBox, NoticeHasFourLinesWithABuildTimeAndThreeWithout) {
  const std::string with = TF35::NoticeText("\r\n09.02.2017 13:32:23");
  const std::string without = TF35::NoticeText("");
  auto lines = [](const std::string& s) {
    return 1 + static_cast<int>(QString::fromStdString(s).count(QStringLiteral("\r\n")));
  };
  EXPECT_EQ(lines(with), 4);
  EXPECT_EQ(lines(without), 3);
  EXPECT_EQ(without, std::string(kRightsNotice) + "\r\nAll rights reserved");
}

TEST(AboutBox, EnterAndEscapeCloseIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    TF35 box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, key);
    EXPECT_FALSE(box.isVisible()) << key;
  }
}

TEST(AboutBox, EachClickCreatesShowsAndReleasesAnInstance) {
  Tform1 form;
  form.SetAboutOpener([&form] { TF35::Open(&form); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const int before = TF35::LiveCount();
  int shown = 0;
  for (int click = 0; click < 3; ++click) {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<TF35*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box, F35.data());
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(TF35::LiveCount(), before + 1);
      ++shown;
      box->close();
    });
    form.Button3->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TF35::LiveCount(), before);
    EXPECT_TRUE(F35.isNull());
  }
  EXPECT_EQ(shown, 3);
}

}  // namespace
