#include <QApplication>

#include "about/about_box.h"
#include "view/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Солнечная система"));

  Tform1 form1;
  // One about box is made at start and stays hidden; the about button
  // opens a fresh one each time.
  F35 = new TF35(&form1);
  form1.SetAboutOpener([&form1] { TF35::Open(&form1); });
  form1.show();
  return QApplication::exec();
}
