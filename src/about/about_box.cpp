#include "about/about_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QShortcut>

#include "about/build_stamp.h"
#include "about/build_time_text.h"
#include "canvas/qt_text.h"
#include "picture/pictures.h"
#include "picture/product.h"

namespace {

int liveInstances = 0;

constexpr int kClientWidth = 264;  // pixels
constexpr int kClientHeight = 139;
constexpr int kLabelRight = 249;  // the notice's right edge: its left plus its width
constexpr int kLabelTop = 67;

QFont BoxFont(bool italic) {
  QFont font = ProgramFont(12);
  font.setItalic(italic);
  return font;
}

// Text with Windows line breaks, shown one line per "\r\n".
QString DisplayLines(const std::string& text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  ++liveInstances;
  setObjectName(QStringLiteral("aboutBox"));
  setWindowTitle(tr("Около ..."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(BoxFont(false));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);

  iconLabel = new QLabel(this);
  iconLabel->setObjectName(QStringLiteral("iconLabel"));
  iconLabel->setGeometry(20, 22, 64, 64);
  iconLabel->setScaledContents(true);
  iconLabel->setPixmap(AppIconPixmap());

  noticeLabel = new QLabel(this);
  noticeLabel->setObjectName(QStringLiteral("noticeLabel"));
  noticeLabel->setFont(BoxFont(true));
  noticeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  noticeLabel->setText(DisplayLines(RightsNotice()));

  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, &AboutBox::close);
  }
  ShowBuildTime();
}

AboutBox::~AboutBox() { --liveInstances; }

int AboutBox::LiveCount() { return liveInstances; }

std::string AboutBox::RightsNotice() {
  return ToUtf8(ProductTitle() + QLatin1Char(' ') + QLatin1String(kProductShortVersion) +
                QStringLiteral("\r\n") + tr("© Авторы проекта"));
}

std::string AboutBox::NoticeText(const std::string& buildTimeLine) {
  return RightsNotice() + buildTimeLine + "\r\nAll rights reserved";
}

void AboutBox::ShowBuildTime() {
  const std::string executable = ToUtf8(QCoreApplication::applicationFilePath());
  noticeLabel->setText(DisplayLines(
      NoticeText(BuildTimeText(executable, RecordedBuildTime(), TimeSeparator(QLocale())))));
  // The label grows downward with its text, its right edge fixed.
  noticeLabel->adjustSize();
  noticeLabel->move(kLabelRight - noticeLabel->width(), kLabelTop);
}

std::string TimeSeparator(const QLocale& locale) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  const auto isHour = [](QChar c) { return c == u'h' || c == u'H'; };
  qsizetype i = 0;
  while (i < format.size() && !isHour(format[i])) ++i;
  while (i < format.size() && isHour(format[i])) ++i;
  QString separator;
  for (; i < format.size() && format[i] != u'm'; ++i) {
    if (format[i] != u'\'') separator += format[i];  // quotes only mark literal text
  }
  return separator.isEmpty() || i == format.size() ? std::string(":") : ToUtf8(separator);
}

void AboutBox::Open(QWidget* owner) {
  auto* box = new AboutBox(owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->exec();
}
