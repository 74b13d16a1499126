#include "app/catalogue_list.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>

namespace {

std::string List(TableFormat format) {
  std::ostringstream out;
  EXPECT_TRUE(WriteCatalogueList(LoadBuiltInCatalogue(), format, out).IsOk());
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(CatalogueList, GivesIndexNameAndClassOfEveryObject) {
  const std::vector<std::string> tsv = Lines(List(TableFormat::Tsv));
  ASSERT_EQ(tsv.size(), 1u + 36);
  EXPECT_EQ(tsv[0], "index\tname\tclass");
  EXPECT_EQ(tsv[1], "0\tМеркурий\tplanet");
  EXPECT_EQ(tsv[1 + 8], "8\tКп. Плутон\tdwarf");
  EXPECT_EQ(tsv[1 + 16], "16\tКомета Галлея\tcomet");
  EXPECT_EQ(tsv[1 + 35], "35\tАстероид 2001 FR85\tasteroid");
  EXPECT_EQ(Lines(List(TableFormat::Csv))[1 + 23], "23,Комета Энке,comet");

  const QJsonArray json =
      QJsonDocument::fromJson(QByteArray::fromStdString(List(TableFormat::Json))).array();
  ASSERT_EQ(json.size(), 36);
  EXPECT_EQ(json[8].toObject()["index"].toInt(), 8);
  EXPECT_EQ(json[8].toObject()["name"].toString(), QString::fromUtf8("Кп. Плутон"));
  EXPECT_EQ(json[8].toObject()["class"].toString(), "dwarf");
}
