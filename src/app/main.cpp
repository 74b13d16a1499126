#include <QApplication>

#include "view/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Солнечная система"));

  Tform1 form1;
  form1.show();
  return QApplication::exec();
}
