#include "about/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "view/control_panel.h"
#include "view/main_window.h"

namespace {

constexpr char kNotice[] = "Солнечная система 1.0\r\n© Авторы проекта";

int LineCount(const QString& text) { return static_cast<int>(text.split('\n').size()); }

TEST(AboutBox, LayoutCaptionAndNotice) {
  AboutBox box;
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Около ..."));
  EXPECT_EQ(box.size(), QSize(264, 139));
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(box.iconLabel->geometry(), QRect(20, 22, 64, 64));
  // Its right edge at x = 249: left plus width.
  EXPECT_EQ(box.noticeLabel->x() + box.noticeLabel->width(), 249);
  EXPECT_EQ(box.noticeLabel->geometry().top(), 67);
  EXPECT_TRUE(box.noticeLabel->font().italic());
  EXPECT_TRUE(box.noticeLabel->alignment() & Qt::AlignRight);
  // Our build records its build time, so the label has four lines.
  const QString text = box.noticeLabel->text();
  EXPECT_EQ(LineCount(text), 4);
  EXPECT_TRUE(text.startsWith(QString::fromUtf8(kNotice).replace("\r\n", "\n")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\nAll rights reserved")));
  EXPECT_GT(box.noticeLabel->height(), 28);  // grew downward with its text
}

TEST(AboutBox, NoticeHasFourLinesWithABuildTimeAndThreeWithout) {
  const std::string with = AboutBox::NoticeText("\r\n09.02.2017 13:32:23");
  const std::string without = AboutBox::NoticeText("");
  auto lines = [](const std::string& s) {
    return 1 + static_cast<int>(QString::fromStdString(s).count(QStringLiteral("\r\n")));
  };
  EXPECT_EQ(lines(with), 4);
  EXPECT_EQ(lines(without), 3);
  EXPECT_EQ(AboutBox::RightsNotice(), kNotice);
  EXPECT_EQ(without, std::string(kNotice) + "\r\nAll rights reserved");
}

TEST(AboutBox, BuildTimeTakesTheLocalesTimeSeparator) {
  const QLocale saved;
  struct Case {
    QLocale::Language language;
    const char* separator;
  };
  for (const Case& c : {Case{QLocale::Finnish, "."}, Case{QLocale::German, ":"}}) {
    QLocale::setDefault(QLocale(c.language));
    EXPECT_EQ(TimeSeparator(QLocale()), c.separator) << QLocale().name().toStdString();
    AboutBox box;
    const QString time = box.noticeLabel->text().section('\n', 2, 2);
    const QString s = QRegularExpression::escape(c.separator);
    EXPECT_TRUE(
        QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d" + s + "\\d\\d" + s + "\\d\\d$")
            .match(time)
            .hasMatch())
        << time.toStdString();
  }
  QLocale::setDefault(saved);
  EXPECT_EQ(TimeSeparator(QLocale(QLocale::English, QLocale::UnitedStates)), ":");
}

TEST(AboutBox, EnterAndEscapeCloseIt) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    AboutBox box;
    box.show();
    QApplication::setActiveWindow(&box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, key);
    EXPECT_FALSE(box.isVisible()) << key;
  }
}

TEST(AboutBox, EachClickCreatesShowsAndReleasesAnInstance) {
  MainWindow form;
  form.SetAboutOpener([&form] { AboutBox::Open(&form); });
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const int before = AboutBox::LiveCount();
  int shown = 0;
  for (int click = 0; click < 3; ++click) {
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(AboutBox::LiveCount(), before + 1);
      ++shown;
      box->close();
    });
    form.Panel().AboutButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AboutBox::LiveCount(), before);
  }
  EXPECT_EQ(shown, 3);
}

}  // namespace
