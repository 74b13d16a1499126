#include "app/positions_table.h"
#include "astro/angles.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <charconv>
#include <random>
#include <sstream>

#include "astro/helio_longitude.h"
#include "astro/planet.h"
#include "drawing/orbit_layer.h"
#include "model/built_in_model.h"
#include "catalogue_indices.h"

namespace {

constexpr CalendarDate kFeb9 = {2017, 2, 9};

// The window at start: drawing area 872 x 778, the Sun at (436, 389), 60 px/AU.
PlacementFrame Feb9Frame() { return {JulianDayOf(kFeb9), 60.0, {436, 389}}; }

const PositionRow* RowOf(const std::vector<PositionRow>& rows, int index) {
  for (const PositionRow& r : rows) {
    if (r.index == index) return &r;
  }
  return nullptr;
}

double ReadDouble(const std::string& text) {
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
  return value;
}

std::vector<std::vector<std::string>> SplitTable(const std::string& text, char separator) {
  std::vector<std::vector<std::string>> table;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t sep; (sep = line.find(separator, start)) != std::string::npos;
         start = sep + 1) {
      fields.push_back(line.substr(start, sep - start));
    }
    fields.push_back(line.substr(start));
    table.push_back(fields);
  }
  return table;
}

}  // namespace

TEST(PositionRows, PlaceEnckeAndPlutoWhereTheLayerDrawsThem) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  const std::vector<PositionRow> rows = PositionRows(
      BuiltInModel(catalogue.bodies), TickedIndices(std::vector<bool>(36, true)), Feb9Frame());
  ASSERT_EQ(rows.size(), 36u);
  const PositionRow* encke = RowOf(rows, kEncke);
  ASSERT_NE(encke, nullptr);
  EXPECT_EQ(encke->xPx, 434);
  EXPECT_EQ(encke->yPx, 350);
  EXPECT_EQ(encke->kind, BodyKind::Comet);
  // Direction from the Sun to the drawn place.
  constexpr double kRoundingAu = 1.0 / 60;  // one pixel at 60 px/AU
  EXPECT_NEAR(encke->xAu, (434 - 436) / 60.0, kRoundingAu);
  EXPECT_NEAR(encke->yAu, (389 - 350) / 60.0, kRoundingAu);
  EXPECT_NEAR(encke->longitudeDeg,
              DegreesInOneTurn(std::atan2(encke->yAu, encke->xAu) * 180 / M_PI), 1e-12);

  const PositionRow* pluto = RowOf(rows, kPluto);
  ASSERT_NE(pluto, nullptr);
  EXPECT_EQ(pluto->xPx, 578);
  EXPECT_EQ(pluto->yPx, 2306);
  EXPECT_EQ(pluto->kind, BodyKind::DwarfPlanet);
  constexpr double kWorkedValueTolerance = 5e-4;  // degrees; v is quoted to 3 places
  EXPECT_NEAR(pluto->longitudeDeg, 274.240, kWorkedValueTolerance);
}

TEST(PositionRows, GivePlanetsTheirHeliocentricLongitudeWithinOneTurn) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  const PlacementFrame frame = Feb9Frame();
  const std::vector<PositionRow> rows =
      PositionRows(BuiltInModel(catalogue.bodies), TickedIndices(catalogue.defaultTicks), frame);
  ASSERT_EQ(rows.size(), 9u);              // eight planets and Encke
  constexpr double kTurnRounding = 1e-12;  // degrees lost adding 360 to a negative angle
  for (const PositionRow& r : rows) {
    EXPECT_EQ(r.jd, frame.jd);
    EXPECT_GE(r.longitudeDeg, 0.0) << r.name;
    EXPECT_LT(r.longitudeDeg, 360.0) << r.name;
    if (r.index >= 8) continue;
    EXPECT_EQ(r.kind, BodyKind::Planet);
    const double helio = HelioLongitude(PlanetNamed(r.name).value(), frame.jd);
    EXPECT_NEAR(std::remainder(r.longitudeDeg - helio, 360.0), 0.0, kTurnRounding) << r.name;
    // On the catalogue orbit, in the direction of the longitude.
    EXPECT_NEAR(std::atan2(r.yAu, r.xAu), std::remainder(r.longitudeDeg, 360) * M_PI / 180, 1e-12);
  }
}

TEST(PositionRows, KeepTheOrderAsked) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  const int asked[] = {kEncke, 5, kPluto, 0};
  const std::vector<PositionRow> rows =
      PositionRows(BuiltInModel(catalogue.bodies), asked, Feb9Frame());
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].index, asked[i]);
}

TEST(KindName, NamesTheFourKindsAsTheTablesWriteThem) {
  const CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  int counts[4] = {};
  for (const BodyKind kind : catalogue.bodies->Kinds()) ++counts[static_cast<int>(kind)];
  EXPECT_EQ(counts[static_cast<int>(BodyKind::Planet)], 8);
  EXPECT_EQ(counts[static_cast<int>(BodyKind::DwarfPlanet)], 5);
  EXPECT_EQ(counts[static_cast<int>(BodyKind::Comet)], 11);
  EXPECT_EQ(counts[static_cast<int>(BodyKind::Asteroid)], 12);
  EXPECT_EQ(KindName(BodyKind::Planet), "planet");
  EXPECT_EQ(KindName(BodyKind::DwarfPlanet), "dwarf");
  EXPECT_EQ(KindName(BodyKind::Comet), "comet");
  EXPECT_EQ(KindName(BodyKind::Asteroid), "asteroid");
}

TEST(ShortestNumber, IsTheShortestTextThatReadsBackAsTheSameDouble) {
  EXPECT_EQ(ShortestNumber(2457793.4583333335), "2457793.4583333335");
  EXPECT_EQ(ShortestNumber(0.1), "0.1");
  EXPECT_EQ(ShortestNumber(12.5), "12.5");
  EXPECT_EQ(ShortestNumber(-0.0359527646315998), "-0.0359527646315998");
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> any(-1e6, 1e6);
  for (int i = 0; i < 1000; ++i) {
    const double x = any(random);
    const std::string text = ShortestNumber(x);
    EXPECT_EQ(ReadDouble(text), x);
  }
}

class PositionsWriterTest : public ::testing::Test {
 protected:
  CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  PositionsJob job{{kFeb9, {2017, 2, 19}, 5},
                   TickedIndices(catalogue.defaultTicks),
                   60.0,
                   {872, 778},
                   TableFormat::Tsv};
  // The catalogue with body `index` named `name`.
  void Rename(std::size_t index, std::string_view name) {
    auto bodies = std::make_shared<BodySet>();
    for (std::size_t i = 0; i < catalogue.bodies->Size(); ++i) {
      BodyRow row = catalogue.bodies->Row(i);
      if (i == index) row.name = name;
      EXPECT_TRUE(bodies->Add(row).IsOk());
    }
    catalogue.bodies = std::move(bodies);
  }
  std::string Write(TableFormat format) {
    job.format = format;
    std::ostringstream out;
    EXPECT_TRUE(WritePositions(job, catalogue, out).IsOk());
    return out.str();
  }
};

TEST_F(PositionsWriterTest, TsvRangeHasOneHeaderAndOneDatedRowPerObjectAndDate) {
  const auto table = SplitTable(Write(TableFormat::Tsv), '\t');
  ASSERT_EQ(table.size(), 1u + 3 * 9);  // 9, 14 and 19 February
  EXPECT_EQ(table[0], (std::vector<std::string>{"index", "name", "class", "date", "jd",
                                                "longitude_deg", "x_au", "y_au", "x_px", "y_px"}));
  const CalendarDate dates[] = {kFeb9, {2017, 2, 14}, {2017, 2, 19}};
  const char* const isoDates[] = {"2017-02-09", "2017-02-14", "2017-02-19"};
  for (int block = 0; block < 3; ++block) {
    const double jd = JulianDayOf(dates[block]);
    const std::vector<PositionRow> rows =
        PositionRows(BuiltInModel(catalogue.bodies), job.objects, {jd, 60.0, 436, 389});
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<std::string>& f = table[1 + block * 9 + i];
      ASSERT_EQ(f.size(), 10u);
      EXPECT_EQ(f[0], std::to_string(rows[i].index));
      EXPECT_EQ(f[1], rows[i].name);
      EXPECT_EQ(f[3], isoDates[block]);
      EXPECT_EQ(ReadDouble(f[4]), jd);
      EXPECT_EQ(ReadDouble(f[5]), rows[i].longitudeDeg);
      EXPECT_EQ(ReadDouble(f[6]), rows[i].xAu);
      EXPECT_EQ(ReadDouble(f[7]), rows[i].yAu);
      EXPECT_EQ(f[8], std::to_string(rows[i].xPx));
      EXPECT_EQ(f[9], std::to_string(rows[i].yPx));
    }
  }
}

TEST_F(PositionsWriterTest, OneDateHasNoDateColumnAndRangesBeforeYearZeroAreSigned) {
  job.dates = {kFeb9, kFeb9, 1};
  job.objects = {kEncke};
  EXPECT_EQ(SplitTable(Write(TableFormat::Tsv), '\t')[0].size(), 9u);

  job.dates = {{-1, 12, 31}, {0, 1, 1}, 1};
  const auto table = SplitTable(Write(TableFormat::Csv), ',');
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1][3], "-0001-12-31");
  EXPECT_EQ(table[2][3], "0000-01-01");
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(Write(TableFormat::Json)));
  EXPECT_EQ(doc.array()[0].toObject()["objects"].toArray()[0].toObject()["date"].toString(),
            "-0001-12-31");
}

TEST_F(PositionsWriterTest, CsvQuotesNamesThatHoldCommasOrQuotes) {
  Rename(2, "Земля, \"третья\"");
  const std::string csv = Write(TableFormat::Csv);
  EXPECT_EQ(csv.rfind("index,name,class,date,jd,", 0), 0u);
  EXPECT_NE(csv.find("\n2,\"Земля, \"\"третья\"\"\",planet,2017-02-09,"), std::string::npos);
}

// Gives up on the third write (or a later one), as a full disk or a closed
// pipe would.
class FailingBuffer final : public std::streambuf {
 public:
  int writes = 0;
  int failingWrite = 3;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override { return ++writes < failingWrite ? n : 0; }
  int_type overflow(int_type c) override { return ++writes < failingWrite ? c : traits_type::eof(); }
};

TEST_F(PositionsWriterTest, StopsAtTheFirstFailedWrite) {
  job.dates = {{-100000, 1, 1}, {100000, 1, 1}, 1};  // hours of rows if it went on
  FailingBuffer buffer;
  std::ostream out(&buffer);
  // The failed output is no fault of a file: it shows in the stream.
  EXPECT_TRUE(WritePositions(job, catalogue, out).IsOk());
  EXPECT_FALSE(out);
  EXPECT_LT(buffer.writes, 200);
}

// Many bodies of an orbit file, every one, with the output gone after the
// first rows (a reader that closed the pipe): the file is not read on. Its
// end is damaged, which only a reading to the end would meet.
TEST_F(PositionsWriterTest, StopsReadingTheOrbitFilesOnceTheOutputFails) {
  const std::string ceres =
      "00001    3.34  0.15 K243V 102.95074   73.36090   80.25352   10.58760  0.0790273  0.21412733   2.7670775  0 "
      "E2024-C06  7335 124 1801-2023 0.65 M-v 30k MPCLINUX   0000      (1) Ceres              20230618\n";
  std::string text;
  for (int k = 1; k <= 60000; ++k) {
    std::string row = ceres;
    char number[8];
    std::snprintf(number, sizeof number, "%05d", k % 100000);
    row.replace(0, 5, number);
    text += row;
  }
  z_stream z{};
  ASSERT_EQ(deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string packed(deflateBound(&z, text.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(text.data());
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  ASSERT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  packed.resize(z.total_out - 40);  // the last rows and the trailer cut off
  deflateEnd(&z);
  QTemporaryDir dir;
  const std::string path = dir.filePath("many.dat.gz").toStdString();
  {
    std::ofstream file(path, std::ios::binary);
    file << packed;
  }

  job.dates.to = job.dates.from;
  job.loaded.files = {path};
  job.loaded.all = true;
  // Read to its end, the file is refused for its cut stream.
  std::ostringstream whole;
  const Status read = WritePositions(job, catalogue, whole);
  EXPECT_FALSE(read.IsOk());
  EXPECT_NE(read.Reason(), "");
  // Read with the output gone amid the file's first rows, it is left
  // early: no error of the file's end.
  FailingBuffer buffer;
  buffer.failingWrite = 5000;
  std::ostream out(&buffer);
  EXPECT_TRUE(WritePositions(job, catalogue, out).IsOk());
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.writes, 5000);  // the rows of the file had begun
}

TEST_F(PositionsWriterTest, JsonIsAnArrayOfDateBlocks) {
  Rename(2, "Земля \"3\"\\");
  const std::string json = Write(TableFormat::Json);
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << json;
  const QJsonArray blocks = doc.array();
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_EQ(blocks[1].toObject()["date"].toString(), "2017-02-14");
  const QJsonArray objects = blocks[0].toObject()["objects"].toArray();
  ASSERT_EQ(objects.size(), 9);
  const QJsonObject earth = objects[2].toObject();
  EXPECT_EQ(earth["name"].toString(), QString::fromUtf8("Земля \"3\"\\"));
  EXPECT_EQ(earth["class"].toString(), "planet");
  EXPECT_EQ(earth["jd"].toDouble(), JulianDayOf(kFeb9));
  EXPECT_EQ(objects[8].toObject()["x_px"].toInt(), 434);
  EXPECT_EQ(objects[8].toObject()["y_px"].toInt(), 350);
}

TEST_F(PositionsWriterTest, TruePositionsTsvAndCsvSayWhichModelAndAddDistanceLatitudeAccuracyEpoch) {
  job.truePositions = true;
  for (const TableFormat format : {TableFormat::Tsv, TableFormat::Csv}) {
    const char separator = format == TableFormat::Csv ? ',' : '\t';
    const std::string text = Write(format);
    ASSERT_EQ(text.rfind("# model: true positions", 0), 0u) << text;
    const auto table = SplitTable(text.substr(text.find('\n') + 1), separator);
    ASSERT_EQ(table.size(), 1u + 3 * 9);
    EXPECT_EQ(table[0], (std::vector<std::string>{"index", "name", "class", "date", "jd",
                                                  "longitude_deg", "x_au", "y_au", "x_px", "y_px",
                                                  "r_au", "latitude_deg", "accuracy", "epoch",
                                                  "ra_deg", "dec_deg", "delta_au", "elongation_deg",
                                                  "magnitude"}));
    for (std::size_t k = 1; k < table.size(); ++k) {
      const std::vector<std::string>& f = table[k];
      ASSERT_EQ(f.size(), 19u);
      // The elements' day for a small body; none for a planet's theory.
      if (f[2] == "planet") {
        EXPECT_EQ(f[13], "") << f[1];
      }
      if (f[2] == "comet") {
        EXPECT_EQ(f[13].size(), 10u) << f[1];
      }
      if (!f[13].empty()) {
        EXPECT_EQ(f[13][4], '-') << f[1];
      }
      const double longitude = ReadDouble(f[5]), x = ReadDouble(f[6]), y = ReadDouble(f[7]);
      const double r = ReadDouble(f[10]), latitude = ReadDouble(f[11]);
      EXPECT_GE(longitude, 0);
      EXPECT_LT(longitude, 360);
      // x and y are the place projected onto the ecliptic.
      const double projected = r * std::cos(latitude * M_PI / 180);
      EXPECT_NEAR(x, projected * std::cos(longitude * M_PI / 180), 1e-12 * r) << f[1];
      EXPECT_NEAR(y, projected * std::sin(longitude * M_PI / 180), 1e-12 * r) << f[1];
      EXPECT_EQ(f[12], "in-range") << f[1];
    }
  }
}

TEST_F(PositionsWriterTest, TruePositionsJsonNamesTheModelAndFlagsApproximatePlaces) {
  job.truePositions = true;
  job.dates = {{1986, 2, 9}, {1986, 2, 9}, 1};
  job.objects = {2, 16, 35};  // Earth, Halley, 2001 FR85
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(Write(TableFormat::Json)));
  ASSERT_TRUE(doc.isArray());
  const QJsonObject block = doc.array()[0].toObject();
  EXPECT_TRUE(block["model"].toString().startsWith("true positions"));
  const QJsonArray objects = block["objects"].toArray();
  ASSERT_EQ(objects.size(), 3);
  const QJsonObject halley = objects[1].toObject();
  EXPECT_GT(halley["longitude_deg"].toDouble(), 300);
  EXPECT_LT(halley["longitude_deg"].toDouble(), 310);
  EXPECT_NEAR(halley["r_au"].toDouble(), 0.58, 0.02);
  EXPECT_GT(halley["latitude_deg"].toDouble(), 10);  // its orbit is steeply inclined
  EXPECT_EQ(halley["accuracy"].toString(), "in-range");
  EXPECT_EQ(halley["epoch"].toString(), "1968-02-21");
  EXPECT_EQ(objects[2].toObject()["accuracy"].toString(), "approximate");
  // Neither a planet's theory nor the made-up orbit of 2001 FR85 has an epoch.
  EXPECT_TRUE(objects[0].toObject()["epoch"].isNull());
  EXPECT_TRUE(objects[2].toObject()["epoch"].isNull());
}

TEST_F(PositionsWriterTest, WithoutTruePositionsNoneOfTheTrueColumnsAppear) {
  for (const TableFormat format : {TableFormat::Tsv, TableFormat::Csv, TableFormat::Json}) {
    const std::string text = Write(format);
    EXPECT_EQ(text.find("model"), std::string::npos);
    EXPECT_EQ(text.find("r_au"), std::string::npos);
    EXPECT_EQ(text.find("accuracy"), std::string::npos);
    EXPECT_EQ(text.find("epoch"), std::string::npos);
  }
}

TEST_F(PositionsWriterTest, EmptySelectionStillGivesAWellFormedTable) {
  job.objects.clear();
  EXPECT_EQ(Write(TableFormat::Tsv),
            "index\tname\tclass\tdate\tjd\tlongitude_deg\tx_au\ty_au\tx_px\ty_px\n");
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray::fromStdString(Write(TableFormat::Json)));
  ASSERT_TRUE(doc.isArray());
  EXPECT_EQ(doc.array().size(), 3);
  EXPECT_TRUE(doc.array()[0].toObject()["objects"].toArray().isEmpty());
}
