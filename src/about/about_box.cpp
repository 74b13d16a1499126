#include "about/about_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QShortcut>

#include "about/build_stamp.h"
#include "about/build_time_text.h"
#include "view/pictures.h"

QPointer<TF35> F35;

const char* const kRightsNotice = "Солнечная система 1.0\r\n© Авторы проекта";

namespace {

int liveInstances = 0;

constexpr int kClientWidth = 264;  // pixels
constexpr int kClientHeight = 139;
constexpr int kLabelRight = 249;  // L3's right edge, inclusive
constexpr int kLabelTop = 67;

QFont BoxFont(bool italic) {
  QFont font;
  font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(12);
  font.setItalic(italic);
  return font;
}

// Text with Windows line breaks, shown one line per "\r\n".
QString DisplayLines(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

TF35::TF35(QWidget* parent) : QDialog(parent) {
  ++liveInstances;
  setWindowTitle(QStringLiteral("Около ..."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  setFont(BoxFont(false));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  setPalette(white);

  I1 = new QLabel(this);
  I1->setGeometry(20, 22, 64, 64);
  I1->setScaledContents(true);
  I1->setPixmap(AppIconPixmap());

  L3 = new QLabel(this);
  L3->setFont(BoxFont(true));
  L3->setAlignment(Qt::AlignRight | Qt::AlignTop);
  L3->setText(DisplayLines(kRightsNotice));

  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, &TF35::B1C);
  }
  FormCreate();
}

TF35::~TF35() { --liveInstances; }

int TF35::LiveCount() { return liveInstances; }

std::string TF35::NoticeText(const std::string& buildTimeLine) {
  return std::string(kRightsNotice) + buildTimeLine + "\r\nAll rights reserved";
}

void TF35::FormCreate() {
  const std::string executable = QCoreApplication::applicationFilePath().toStdString();
  L3->setText(DisplayLines(NoticeText(BuildTimeText(executable, RecordedBuildTime()))));
  // The label grows downward with its text, its right edge fixed.
  L3->adjustSize();
  L3->move(kLabelRight + 1 - L3->width(), kLabelTop);
}

void TF35::B1C() { close(); }

void TF35::Open(QWidget* owner) {
  F35 = new TF35(owner);
  F35->setAttribute(Qt::WA_DeleteOnClose);
  F35->exec();
}
