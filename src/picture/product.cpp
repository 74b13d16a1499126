#include "picture/product.h"

#include <QCoreApplication>

QString ProductTitle() { return QCoreApplication::translate("Product", "Солнечная система"); }
