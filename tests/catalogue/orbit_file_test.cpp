#include "catalogue/orbit_file.h"
#include "catalogue/orbit_fields.h"
#include "catalogue/orbit_line_formats.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "orbit_line_rows.h"

namespace {

const std::string kDataDir = ORRERY_DATA_DIR;

struct Loaded {
  OrbitFileReport report;
  std::vector<OrbitRow> rows;
};

Loaded ReadText(const std::string& text) {
  Loaded loaded;
  loaded.report = ReadOrbits(std::make_unique<MemorySource>(text),
                             [&](const OrbitRow& row) { loaded.rows.push_back(row); });
  return loaded;
}

Loaded ReadPath(const std::string& path) {
  Loaded loaded;
  loaded.report = ReadOrbitFile(path, [&](const OrbitRow& row) { loaded.rows.push_back(row); });
  return loaded;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Gzipped(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&z, text.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  return packed;
}

const OrbitRow* Find(const Loaded& loaded, const std::string& designation) {
  for (const OrbitRow& row : loaded.rows) {
    if (row.designation == designation) return &row;
  }
  return nullptr;
}

constexpr double kExact = 1e-12;

}  // namespace

TEST(OrbitFile, PublishedMpcorbRowsGiveTheirElements) {
  const Loaded loaded = ReadPath(kDataDir + "/mpcorb-ceres-pallas.dat");
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.report.format, OrbitFileFormat::Mpcorb);
  ASSERT_EQ(loaded.rows.size(), 2u);
  const OrbitRow& ceres = loaded.rows[0];
  EXPECT_EQ(ceres.name, "(1) Ceres");
  EXPECT_EQ(ceres.designation, "1");
  EXPECT_EQ(ceres.kind, OrbitRowKind::Asteroid);
  EXPECT_NEAR(ceres.perihelionDistanceAu, 2.7670775 * (1 - 0.0790273), kExact);
  EXPECT_EQ(ceres.eccentricity, 0.0790273);
  EXPECT_EQ(ceres.inclinationDeg, 10.58760);
  EXPECT_EQ(ceres.nodeDeg, 80.25352);
  EXPECT_EQ(ceres.argPerihelionDeg, 73.36090);
  EXPECT_EQ(ceres.meanAnomalyDeg, 102.95074);
  EXPECT_EQ(ceres.referenceJd, 2460400.5);  // K243V: 2024 Mar 31
  EXPECT_EQ(ceres.mpcOrbitType, 0);
  EXPECT_EQ(loaded.rows[1].name, "(2) Pallas");
}

TEST(OrbitFile, HandMadeMpcorbRowsCoverPackingAndLayout) {
  // A byte-order mark, CRLF, a header with its line of dashes, blank lines.
  const Loaded loaded = ReadPath(kDataDir + "/hand-made/numbers-bom-crlf.dat");
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.report.format, OrbitFileFormat::Mpcorb);
  struct Expected {
    const char* designation;
    const char* name;
    int orbitType;
  };
  const Expected expected[] = {
      {"100001", "(100001) Hand-made A", 0}, {"360001", "(360001) Hand-made a", 0},
      {"620000", "(620000) Hand-made tilde", 0}, {"620061", "(620061) Hand-made tilde z", 0},
      {"2007 TA418", "2007 TA418", 1},         {"2024 PT5", "2024 PT5", -1},
  };
  ASSERT_EQ(loaded.rows.size(), std::size(expected));
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    EXPECT_EQ(loaded.rows[k].designation, expected[k].designation);
    EXPECT_EQ(loaded.rows[k].name, expected[k].name);
    EXPECT_EQ(loaded.rows[k].mpcOrbitType, expected[k].orbitType);
  }
  EXPECT_EQ(loaded.report.skipped, 2u);
  ASSERT_EQ(loaded.report.firstSkipped.size(), 2u);
  EXPECT_EQ(loaded.report.firstSkipped[0].line, 15u);
  EXPECT_EQ(loaded.report.firstSkipped[0].reason, "e = 1.0000000 is not an ellipse");
  EXPECT_EQ(loaded.report.firstSkipped[1].line, 16u);
  EXPECT_EQ(loaded.report.firstSkipped[1].reason, "the epoch is missing");
  EXPECT_EQ(loaded.report.duplicates, 1u);
  EXPECT_EQ(OrbitFileSummary(loaded.report, "numbers.dat"),
            "6 objects from numbers.dat; 2 rows skipped (line 15: e = 1.0000000 is not an ellipse; "
            "line 16: the epoch is missing); 1 repeated designation kept once");
  EXPECT_EQ(OrbitFileSummary(loaded.report, "numbers.dat", 1234),
            "6 objects from numbers.dat; 2 rows skipped (line 15: e = 1.0000000 is not an ellipse; "
            "line 16: the epoch is missing); 1 repeated designation kept once; 1 234 already shown");
}

TEST(OrbitFile, CometElsRowsOfEveryConic) {
  const Loaded loaded = ReadPath(kDataDir + "/comets.txt");
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.report.format, OrbitFileFormat::CometEls);
  ASSERT_EQ(loaded.rows.size(), 4u);
  const OrbitRow* haleBopp = Find(loaded, "C/1995 O1");
  ASSERT_NE(haleBopp, nullptr);
  EXPECT_EQ(haleBopp->name, "C/1995 O1 (Hale-Bopp)");
  EXPECT_EQ(haleBopp->kind, OrbitRowKind::Comet);
  EXPECT_EQ(haleBopp->perihelionDistanceAu, 0.925246);
  EXPECT_EQ(haleBopp->eccentricity, 0.994897);
  EXPECT_EQ(haleBopp->argPerihelionDeg, 130.7250);
  EXPECT_EQ(haleBopp->nodeDeg, 281.8047);
  EXPECT_EQ(haleBopp->inclinationDeg, 89.7360);
  EXPECT_NEAR(haleBopp->referenceJd, 2450536.5 + 0.0319, kExact);  // 1997 Mar 29.0319
  EXPECT_EQ(haleBopp->meanAnomalyDeg, 0);
  EXPECT_EQ(Find(loaded, "C/2014 R3")->eccentricity, 1.0);
  EXPECT_EQ(Find(loaded, "C/2023 A3")->eccentricity, 1.000178);
  ASSERT_NE(Find(loaded, "88P"), nullptr);
  EXPECT_EQ(Find(loaded, "88P")->name, "88P/Howell");
}

TEST(OrbitFile, HandMadeCometRows) {
  const Loaded loaded = ReadPath(kDataDir + "/hand-made/comets-crlf.txt");
  ASSERT_EQ(loaded.report.error, "");
  ASSERT_EQ(loaded.rows.size(), 2u);
  EXPECT_EQ(loaded.rows[0].designation, "C/2024 P5");
  EXPECT_EQ(loaded.rows[0].eccentricity, 1.0);
  EXPECT_EQ(loaded.rows[1].designation, "P/2024 P6");
  EXPECT_EQ(loaded.rows[1].name, "P/2024 P6");
  ASSERT_EQ(loaded.report.firstSkipped.size(), 2u);
  EXPECT_EQ(loaded.report.firstSkipped[0].reason, "e = -0.10000 is negative");
  EXPECT_EQ(loaded.report.firstSkipped[1].reason, "q = 0.000000 is not positive");
}

TEST(OrbitFile, XephemLinesOfEveryType) {
  const Loaded loaded = ReadPath(kDataDir + "/bright-2018.edb");
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.report.format, OrbitFileFormat::XephemEdb);
  ASSERT_EQ(loaded.rows.size(), 4u);
  EXPECT_EQ(loaded.rows[0].name, "(1) Ceres");
  EXPECT_EQ(loaded.rows[0].designation, "1");
  EXPECT_EQ(loaded.rows[0].kind, OrbitRowKind::Asteroid);
  EXPECT_EQ(loaded.rows[0].referenceJd, 2458200.5);  // 2018 Mar 23
  EXPECT_EQ(loaded.rows[1].designation, "88P");
  EXPECT_EQ(loaded.rows[1].kind, OrbitRowKind::Comet);
  // The same comets in both formats give the same elements.
  const Loaded comets = ReadPath(kDataDir + "/comets.txt");
  for (const char* designation : {"C/2014 R3", "C/2023 A3"}) {
    const OrbitRow& edb = *Find(loaded, designation);
    const OrbitRow& els = *Find(comets, designation);
    EXPECT_EQ(edb.perihelionDistanceAu, els.perihelionDistanceAu) << designation;
    EXPECT_EQ(edb.eccentricity, els.eccentricity) << designation;
    EXPECT_EQ(edb.inclinationDeg, els.inclinationDeg) << designation;
    EXPECT_EQ(edb.nodeDeg, els.nodeDeg) << designation;
    EXPECT_EQ(edb.argPerihelionDeg, els.argPerihelionDeg) << designation;
    EXPECT_NEAR(edb.referenceJd, els.referenceJd, kExact) << designation;
  }
}

TEST(OrbitFile, SbdbAnswerWithStringsAndNoLeadingZero) {
  const Loaded loaded = ReadPath(kDataDir + "/sbdb-ceres.json");
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.report.format, OrbitFileFormat::SbdbJson);
  ASSERT_EQ(loaded.rows.size(), 1u);
  EXPECT_EQ(loaded.rows[0].name, "(1) Ceres");
  EXPECT_EQ(loaded.rows[0].designation, "1");
  EXPECT_EQ(loaded.rows[0].eccentricity, 0.07969229514816586);
  EXPECT_NEAR(loaded.rows[0].perihelionDistanceAu, 2.765552595034094 * (1 - 0.07969229514816586), kExact);
  EXPECT_EQ(loaded.rows[0].referenceJd, 2461200.5);
  EXPECT_EQ(loaded.rows[0].meanAnomalyDeg, 274.4193463761342);
}

TEST(OrbitFile, SbdbAnswerVariants) {
  // Numbers as numbers, MJD epochs under either name, comets by their
  // perihelion time, nulls and bad rows reported with their line.
  const Loaded loaded = ReadText(R"j({"fields":["full_name","epoch.mjd","e","q","i","om","w","ma","tp"],
"data":[
 ["  2007 TA418", 60400, 0.25, 2.1, 5, 10, 20, 30, null],
 ["C/2023 A3 (Tsuchinshan-ATLAS)", null, "1.000178", ".391333", "139.1001", "21.6698", "308.58", null, "2460581.3264"],
 ["   433 Eros (A898 PA)", 60400, "-0.2", 1.1, 5, 10, 20, 30, null],
 ["  2024 PT5", null, 0.1, 1.0, 1, 2, 3, 4, null],
 ["  2024 PT6", 60400, "x", 1.0, 1, 2, 3, 4, null],
 ["  2024 PT7", 60400, 0.1, 1.0, 1, 2]
]})j");
  ASSERT_EQ(loaded.report.error, "");
  ASSERT_EQ(loaded.rows.size(), 2u);
  EXPECT_EQ(loaded.rows[0].designation, "2007 TA418");
  EXPECT_EQ(loaded.rows[0].referenceJd, 2460400.5);
  EXPECT_EQ(loaded.rows[1].designation, "C/2023 A3");
  EXPECT_EQ(loaded.rows[1].kind, OrbitRowKind::Comet);
  EXPECT_EQ(loaded.rows[1].perihelionDistanceAu, 0.391333);
  EXPECT_EQ(loaded.rows[1].referenceJd, 2460581.3264);
  ASSERT_EQ(loaded.report.firstSkipped.size(), 4u);
  EXPECT_EQ(loaded.report.firstSkipped[0].line, 5u);
  EXPECT_EQ(loaded.report.firstSkipped[0].reason, "e is negative");
  EXPECT_EQ(loaded.report.firstSkipped[1].reason, "the epoch is missing");
  EXPECT_EQ(loaded.report.firstSkipped[2].reason, "\"x\" is not a number");
  EXPECT_EQ(loaded.report.firstSkipped[3].reason, "the row has 6 values for 9 fields");

  const Loaded plainEpoch = ReadText(
      R"({"fields":["full_name","epoch_mjd","e","a","i","om","w","ma"],"data":[["1 Ceres",60400,0.08,2.77,10.6,80.3,73.4,103]]})");
  ASSERT_EQ(plainEpoch.rows.size(), 1u);
  EXPECT_EQ(plainEpoch.rows[0].referenceJd, 2460400.5);
}

TEST(OrbitFile, MagnitudeLawsAsTheFormatsGiveThem) {
  OrbitRow row;
  ASSERT_TRUE(ParseMpcorbLine(kCeresMpcorbRow, row));
  EXPECT_FLOAT_EQ(row.absoluteMagnitude, 3.34f);
  EXPECT_FLOAT_EQ(row.slopeG, 0.15f);
  EXPECT_TRUE(std::isnan(row.cometM1));
  // CometEls' slope parameter k enters the law as 2.5 k log10(r).
  ASSERT_TRUE(ParseCometElsLine(kHaleBoppCometElsRow, row));
  EXPECT_FLOAT_EQ(row.cometM1, -2.0f);
  EXPECT_FLOAT_EQ(row.cometK1, 10.0f);
  EXPECT_TRUE(std::isnan(row.absoluteMagnitude));
  EXPECT_TRUE(std::isnan(row.slopeG));
  std::string blank(kHaleBoppCometElsRow);
  PutField(blank, kCometElsColumns, CometElsField::Slope, "    ");
  ASSERT_TRUE(ParseCometElsLine(blank, row));
  EXPECT_TRUE(std::isnan(row.cometM1));
  EXPECT_TRUE(std::isnan(row.cometK1));

  // SBDB's own fields; one that is no number leaves the law unknown, the
  // orbit in use.
  const Loaded sbdb = ReadText(R"j({"fields":["full_name","epoch","e","a","i","om","w","ma","tp","H","G","M1","K1"],
"data":[
 ["     4 Vesta (A807 FA)", 2460400.5, 0.09, 2.36, 7.1, 103.8, 151.2, 30, null, "3.25", "0.32", null, null],
 ["   433 Eros (A898 PA)", 2460400.5, 0.22, 1.46, 10.8, 304.3, 178.9, 30, null, "x", null, null, null],
 ["  1P/Halley", 2439907.5, 0.967, 17.9, 162.2, 59.1, 112.2, null, 2446469.7, null, null, "5.5", "8"]
]})j");
  ASSERT_EQ(sbdb.report.error, "");
  ASSERT_EQ(sbdb.rows.size(), 3u);
  EXPECT_FLOAT_EQ(sbdb.rows[0].absoluteMagnitude, 3.25f);
  EXPECT_FLOAT_EQ(sbdb.rows[0].slopeG, 0.32f);
  EXPECT_TRUE(std::isnan(sbdb.rows[1].absoluteMagnitude));
  EXPECT_FLOAT_EQ(sbdb.rows[2].cometM1, 5.5f);
  EXPECT_FLOAT_EQ(sbdb.rows[2].cometK1, 8.0f);
}

TEST(OrbitFile, EpochsAndOutgassingAsTheFormatsGiveThem) {
  // A comet's elements osculate at their epoch, not at the perihelion time;
  // only SBDB's answers carry A1..A3.
  const Loaded sbdb = ReadText(R"j({"fields":["full_name","epoch","e","q","i","om","w","tp","A1","A2","A3"],
"data":[
 ["1P/Halley", "2439907.5", 0.967922, 0.575158, 162.2, 59.07, 112.2, "2446469.698", "4.887e-10", "1.5547e-10", null],
 ["2P/Encke", "2439907.5", 0.85, 0.33, 11.8, 334.6, 186.5, "2460240.0", "1", null, null]
]})j");
  ASSERT_EQ(sbdb.rows.size(), 1u);
  EXPECT_EQ(sbdb.rows[0].epochJd, 2439907.5);
  EXPECT_EQ(sbdb.rows[0].referenceJd, 2446469.698);
  EXPECT_EQ(sbdb.rows[0].nonGravA1, 4.887e-10);
  EXPECT_EQ(sbdb.rows[0].nonGravA2, 1.5547e-10);
  EXPECT_EQ(sbdb.rows[0].nonGravA3, 0);
  ASSERT_EQ(sbdb.report.firstSkipped.size(), 1u);
  EXPECT_EQ(sbdb.report.firstSkipped[0].reason, "a non-gravitational parameter (A1, A2, A3) is out of range");

  const Loaded comets = ReadPath(kDataDir + "/comets.txt");
  ASSERT_FALSE(comets.rows.empty());
  EXPECT_NE(comets.rows[0].epochJd, 0);
  EXPECT_NE(comets.rows[0].epochJd, comets.rows[0].referenceJd);
  const Loaded asteroids = ReadPath(kDataDir + "/mpcorb-ceres-pallas.dat");
  ASSERT_FALSE(asteroids.rows.empty());
  EXPECT_EQ(asteroids.rows[0].epochJd, asteroids.rows[0].referenceJd);
}

TEST(OrbitFile, GzipIsReadAsThePlainFile) {
  const std::string plain = FileText(kDataDir + "/mpcorb-ceres-pallas.dat");
  const Loaded loaded = ReadText(Gzipped(plain));
  ASSERT_EQ(loaded.report.error, "");
  EXPECT_EQ(loaded.rows.size(), 2u);
  // Two members one after the other, as `cat a.gz b.gz` makes.
  const Loaded twice = ReadText(Gzipped(plain) + Gzipped(FileText(kDataDir + "/bright-2018.dat")));
  EXPECT_EQ(twice.rows.size(), 2u);
  EXPECT_EQ(twice.report.duplicates, 1u);
}

TEST(OrbitFile, TheFormatsTableNamesWhatTheUserSees) {
  // The open dialog and the message for an unknown file list the formats
  // from the table; what the user sees stays as it was written by hand.
  EXPECT_EQ(OrbitFileDialogPatterns(), "*.dat *.txt *.json *.edb *.gz");
  EXPECT_EQ(OrbitFileFormatList(), "MPCORB, CometEls, SBDB JSON or XEphem .edb");
  EXPECT_EQ(OrbitFileFormatName(OrbitFileFormat::XephemEdb), "XEphem .edb");
  EXPECT_EQ(OrbitFileFormatName(OrbitFileFormat::Unknown), "unknown");
  // Each row is read by lines or as a whole text, never half of each.
  for (const OrbitFileFormatRow& row : kOrbitFileFormats) {
    EXPECT_TRUE(ReadOneWay(row)) << row.name;
  }
}

TEST(OrbitFile, WholeFileErrors) {
  const std::string mpcorb = FileText(kDataDir + "/mpcorb-ceres-pallas.dat");
  const std::string gz = Gzipped(mpcorb);
  struct Case {
    const char* what;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"empty", "", "not an orbit file this program reads (MPCORB, CometEls, SBDB JSON or XEphem .edb)"},
      {"prose", "Dear reader,\nthis is a letter.\n",
       "not an orbit file this program reads (MPCORB, CometEls, SBDB JSON or XEphem .edb)"},
      {"truncated gzip", gz.substr(0, gz.size() - 12),
       "the gzip stream ends before its end (the file is truncated)"},
      {"damaged gzip", gz.substr(0, 10) + std::string(40, 'x'), "the gzip stream is damaged"},
      {"no good row", mpcorb.substr(0, 80) + "\n" + mpcorb.substr(0, 100) + "\n",
       "not an orbit file this program reads (MPCORB, CometEls, SBDB JSON or XEphem .edb)"},
      {"only bad rows", "1 Ceres,e,10,80,73,2.7,0.2,1.5,35,03/23.0/2018,2000\n",
       "no usable orbit in the file (line 1: e = 1.5 is not an ellipse)"},
      {"broken JSON", R"({"fields":["e"],"data":[[0.1)", "the JSON breaks off at line 1, after byte 28"},
      {"JSON without fields", R"({"data":[[1]]})", "the \"data\" come before the \"fields\" that name them"},
      {"JSON array", "[1,2]", "the JSON is not a query answer (no \"fields\" and \"data\")"},
  };
  for (const Case& c : cases) {
    const Loaded loaded = ReadText(c.text);
    EXPECT_EQ(loaded.report.error, c.error) << c.what;
  }
  EXPECT_NE(ReadPath(kDataDir + "/no-such-file.dat").report.error, "");
}

TEST(OrbitFile, BadRowsReportTheFirstTenThenACount) {
  const std::string ceres = FileText(kDataDir + "/bright-2018.dat");
  std::string text = ceres;
  for (int k = 0; k < 14; ++k) text += ceres.substr(0, 50) + "\n";
  const Loaded loaded = ReadText(text);
  EXPECT_EQ(loaded.report.rows, 1u);
  EXPECT_EQ(loaded.report.skipped, 14u);
  ASSERT_EQ(loaded.report.firstSkipped.size(), 10u);
  EXPECT_EQ(loaded.report.firstSkipped[0].line, 2u);
  EXPECT_EQ(loaded.report.firstSkipped[0].reason, "the line is 50 characters long; an orbit needs 103");
  EXPECT_NE(OrbitFileSummary(loaded.report, "x").find("; …)"), std::string::npos);
}

TEST(OrbitFile, AnyLineLengthAndBinaryJunk) {
  const std::string ceres = FileText(kDataDir + "/bright-2018.dat");
  std::string junk(3'000'000, 'x');
  junk[1000] = '\0';
  const Loaded loaded = ReadText(ceres + junk + "\n" + std::string("\0\x01\xff\n", 4) + ceres);
  EXPECT_EQ(loaded.report.rows, 1u);
  EXPECT_EQ(loaded.report.duplicates, 1u);
  ASSERT_EQ(loaded.report.firstSkipped.size(), 2u);
  EXPECT_EQ(loaded.report.firstSkipped[0].reason, "the line is longer than 4096 characters");
  // A JSON string of any length stops the reading instead of filling memory.
  const Loaded json = ReadText(R"({"fields":[")" + std::string(200'000, 'a') + R"("]})");
  EXPECT_EQ(json.report.error, "a JSON value is longer than 65536 bytes");
}

TEST(OrbitFile, CancelStopsTheReading) {
  const std::string ceres = FileText(kDataDir + "/bright-2018.dat");
  std::string text;
  for (int k = 0; k < 20000; ++k) text += ceres;
  OrbitFileReport report = ReadOrbits(std::make_unique<MemorySource>(text), {},
                                      [](std::uint64_t) { return false; });
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(report.error, "");
}

namespace {

// The number reader takes a short cut for plain decimals; its values must be
// those of the general parser to the last bit, and the forms it leaves to
// that parser must still be read (or refused) as before.
TEST(OrbitFields, DecimalNumbersAreReadToTheLastBit) {
  std::uint64_t state = 12345;
  const auto next = [&] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return state >> 11;
  };
  for (int k = 0; k < 20000; ++k) {
    const int digits = 1 + static_cast<int>(next() % 16);
    std::string text = next() % 4 == 0 ? "-" : "";
    const int point = static_cast<int>(next() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + next() % 10);
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const std::optional<double> read = DecimalNumber(text);
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;
  }
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  for (const Case& c : std::initializer_list<Case>{{" .07 ", 0.07}, {"+2.5", 2.5}, {"1.5e3", 1500.0},
                                                   {"-0", -0.0}, {"12345678901234567", 12345678901234567.0},
                                                   {"1.2.3", std::nullopt}, {"-", std::nullopt},
                                                   {".", std::nullopt}, {"1,5", std::nullopt},
                                                   {"inf", std::nullopt}, {"", std::nullopt}}) {
    EXPECT_EQ(DecimalNumber(c.text), c.value) << c.text;
  }
}

}  // namespace

namespace {

// The text with every line end made `end`.
std::string WithLineEnds(const std::string& text, const std::string& end) {
  std::string out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
    if (text[k] == '\n' || text[k] == '\r') {
      out += end;
    } else {
      out += text[k];
    }
  }
  return out;
}

}  // namespace

// An orbit file's epoch falls on the same calendars as the window's dates:
// Julian before the reform, Gregorian from 15 October 1582.
TEST(OrbitFields, EpochsFollowTheDateFieldsCalendars) {
  struct Case {
    long year;
    int month;
    double day;
    double jd;
  };
  for (const Case& c : {Case{2000, 1, 1.5, 2451545.0}, Case{2024, 10, 17.0, 2460600.5},
                        Case{1582, 10, 15.0, 2299160.5}, Case{1582, 10, 4.0, 2299159.5},
                        Case{1500, 3, 1.0, 2268992.5}, Case{-4712, 1, 1.25, -0.25}, Case{1582, 10, 15.75, 2299161.25}}) {
    const std::optional<double> jd = JulianDayOfDate(c.year, c.month, c.day);
    ASSERT_TRUE(jd) << c.year << "-" << c.month;
    EXPECT_EQ(*jd, c.jd) << c.year << "-" << c.month;
  }
}

TEST(OrbitFile, CrLfAndCrLineEndsReadAlike) {
  for (const char* file : {"/mpcorb-ceres-pallas.dat", "/comets.txt", "/bright-2018.edb",
                           "/hand-made/numbers-bom-crlf.dat", "/sbdb-ceres.json"}) {
    const std::string text = FileText(kDataDir + file);
    const Loaded lf = ReadText(WithLineEnds(text, "\n"));
    ASSERT_EQ(lf.report.error, "") << file;
    for (const char* end : {"\r", "\r\n"}) {
      const Loaded other = ReadText(WithLineEnds(text, end));
      EXPECT_EQ(other.report.error, "") << file;
      ASSERT_EQ(other.rows.size(), lf.rows.size()) << file;
      for (std::size_t k = 0; k < lf.rows.size(); ++k) EXPECT_EQ(other.rows[k].name, lf.rows[k].name) << file;
      EXPECT_EQ(other.report.skipped, lf.report.skipped) << file;
      ASSERT_EQ(other.report.firstSkipped.size(), lf.report.firstSkipped.size()) << file;
      for (std::size_t k = 0; k < lf.report.firstSkipped.size(); ++k) {
        EXPECT_EQ(other.report.firstSkipped[k].line, lf.report.firstSkipped[k].line) << file;
      }
    }
  }
}

TEST(OrbitFile, ACrLfSplitByTheReadersBufferIsOneLineEnd) {
  // Rows of which one "\r\n" straddles the 64 KiB the reader takes at a time.
  const std::string ceres = WithLineEnds(FileText(kDataDir + "/bright-2018.dat"), "");
  std::string text;
  for (int k = 0; text.size() + ceres.size() + 2 < (1 << 16) - 1; ++k) text += ceres + "\r\n";
  text += std::string((1 << 16) - 1 - text.size(), ' ') + "\r\n" + ceres + "\r\n";
  ASSERT_EQ(text[(1 << 16) - 1], '\r');
  const Loaded loaded = ReadText(text);
  EXPECT_EQ(loaded.report.skipped, 0u);
  // Every line but the blank one is Ceres: once, then repeats.
  const auto lines = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
  EXPECT_EQ(loaded.report.rows, 1u);
  EXPECT_EQ(loaded.report.duplicates, lines - 2);
}

TEST(OrbitFile, AByteOrderMarkChangesNothingInAnyFormat) {
  // The mark is dropped where a file is opened; every reader, line-based or
  // not, plain or inflated, must then read the file as if it had none.
  const std::string files[] = {"mpcorb-ceres-pallas.dat", "hand-made/numbers-bom-crlf.dat", "comets.txt",
                               "bright-2018.edb", "sbdb-ceres.json"};
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    std::string text = FileText(kDataDir + "/" + file);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    const Loaded plain = ReadText(text);
    ASSERT_EQ(plain.report.error, "");
    for (const std::string& marked : {"\xEF\xBB\xBF" + text, Gzipped("\xEF\xBB\xBF" + text)}) {
      const Loaded read = ReadText(marked);
      EXPECT_EQ(read.report.error, "");
      EXPECT_EQ(read.report.format, plain.report.format);
      EXPECT_EQ(read.report.skipped, plain.report.skipped);
      ASSERT_EQ(read.rows.size(), plain.rows.size());
      for (std::size_t k = 0; k < read.rows.size(); ++k) {
        EXPECT_EQ(read.rows[k].name, plain.rows[k].name);
        EXPECT_EQ(read.rows[k].designation, plain.rows[k].designation);
        EXPECT_EQ(read.rows[k].perihelionDistanceAu, plain.rows[k].perihelionDistanceAu);
      }
    }
  }
}

TEST(OrbitFile, ElementsWithoutAFiniteOrbitAreBadRows) {
  std::string mpcorb = FileText(kDataDir + "/mpcorb-ceres-pallas.dat");
  PutField(mpcorb, kMpcorbColumns, MpcorbField::SemiMajorAxis, "      1e300");  // Ceres' a
  const Loaded huge = ReadText(mpcorb);
  ASSERT_EQ(huge.rows.size(), 1u);
  ASSERT_EQ(huge.report.firstSkipped.size(), 1u);
  EXPECT_EQ(huge.report.firstSkipped[0].line, 1u);
  EXPECT_NE(huge.report.firstSkipped[0].reason.find("gives no finite orbit"), std::string::npos)
      << huge.report.firstSkipped[0].reason;

  const Loaded sbdb = ReadText(R"j({"fields":["full_name","e","q","i","om","w","tp"],"data":[
["C/2023 A3 (Tsuchinshan-ATLAS)", 1e300, 0.39, 139, 21, 308, 2460581.3],
["C/2023 A4", 1.5, 1e300, 139, 21, 308, 2460581.3],
["C/2023 A5", 0.9, 1e-300, 139, 21, 308, 2460581.3],
["C/2023 A6", 1.5, 0.39, 139, 21, 308, 2460581.3]]})j");
  ASSERT_EQ(sbdb.rows.size(), 1u);
  EXPECT_EQ(sbdb.rows[0].designation, "C/2023 A6");
  ASSERT_EQ(sbdb.report.firstSkipped.size(), 3u);
  EXPECT_EQ(sbdb.report.firstSkipped[0].reason, "e = 1e+300 gives no finite orbit");
  EXPECT_EQ(sbdb.report.firstSkipped[0].line, 2u);
  EXPECT_EQ(sbdb.report.firstSkipped[0].designation, "C/2023 A3");
  EXPECT_EQ(sbdb.report.firstSkipped[1].reason, "q = 1e+300 AU gives no finite orbit");
  EXPECT_EQ(sbdb.report.firstSkipped[2].reason, "q = 1e-300 AU gives no finite orbit");
}

TEST(OrbitFile, ALastRowCutOffIsNotKept) {
  const std::string mpcorb = FileText(kDataDir + "/mpcorb-ceres-pallas.dat");
  const std::string comets = FileText(kDataDir + "/comets.txt");
  const std::size_t pallas = mpcorb.find('\n') + 1;
  const std::size_t lastComet = comets.rfind('\n', comets.size() - 2) + 1;
  struct Case {
    const char* what;
    std::string text;
    std::size_t rows;
    std::string reason;
  };
  const Case cases[] = {
      // Cut after the elements, before Pallas' name: "(2)" alone would be kept.
      {"MPCORB cut in the name", mpcorb.substr(0, pallas + 170), 1,
       "the file ends inside this row, after 170 of its 194 columns"},
      {"MPCORB whole, no line end", mpcorb.substr(0, mpcorb.size() - 1), 2, ""},
      {"CometEls cut in the name", comets.substr(0, lastComet + 110), 3,
       "the file ends inside this row, after 110 of its 158 columns"},
      {"CometEls whole, no line end", comets.substr(0, comets.size() - 1), 4, ""},
      // A gzip stream shows its own end: what it holds is whole.
      {"gzip, no line end", Gzipped(mpcorb.substr(0, pallas + 170)), 2, ""},
  };
  for (const Case& c : cases) {
    const Loaded loaded = ReadText(c.text);
    EXPECT_EQ(loaded.rows.size(), c.rows) << c.what;
    if (c.reason.empty()) {
      EXPECT_EQ(loaded.report.skipped, 0u) << c.what;
    } else {
      ASSERT_EQ(loaded.report.firstSkipped.size(), 1u) << c.what;
      EXPECT_EQ(loaded.report.firstSkipped[0].reason, c.reason) << c.what;
    }
  }
}

TEST(OrbitFile, SbdbErrorsSayWhere) {
  struct Case {
    const char* what;
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"breaks off", "{\"fields\":[\"e\"],\n\"data\":[[0.1", "the JSON breaks off at line 2, after byte 29"},
      {"not JSON", "{\"fields\":[\"e\"],\n\"data\":\n[[0.1 x]]}", "the text is not JSON at line 3, byte 32"},
      {"CR line ends", "{\"fields\":[\"e\"],\r\"data\":\r[[0.1 x]]}", "the text is not JSON at line 3, byte 32"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadText(c.text).report.error, c.error) << c.what;

  const Loaded parabola = ReadText(
      R"({"fields":["full_name","e","a","i","om","w","tp"],"data":[["C/2014 R3",1,2.5,90,333,113,2457609.9]]})");
  ASSERT_EQ(parabola.report.firstSkipped.size(), 1u);
  EXPECT_EQ(parabola.report.firstSkipped[0].reason, "e = 1 is a parabola, whose a is infinite: q is needed");
}

TEST(OrbitFile, BadRowsKeepTheNamesTheyGive) {
  std::vector<SkippedRow> skipped;
  const std::string comets = FileText(kDataDir + "/hand-made/comets-crlf.txt");
  ReadOrbits(std::make_unique<MemorySource>(comets), {}, {}, [&](const SkippedRow& row) { skipped.push_back(row); });
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_FALSE(skipped[0].designation.empty());
  EXPECT_EQ(skipped[0].reason, "e = -0.10000 is negative");
}

// The first observation's year from an MPCORB row: the start of a
// several-opposition arc, or the last observation less a one-opposition
// arc in days (across a new year, too); H and the PHA flag beside it.
TEST(OrbitFile, MpcorbRowsGiveTheirFirstYearHAndHazard) {
  struct Case {
    const char* arc;       // columns 128-136
    const char* last;      // columns 195-202
    const char* flags;     // columns 162-165
    int firstYear;
    bool hazardous;
  };
  const Case cases[] = {
      {"1801-2023", "20230618", "0000", 1801, false},
      {"  23 days", "20240610", "0000", 2024, false},
      {"  40 days", "20240110", "8804", 2023, true},
      {"         ", "20240110", "    ", 0, false},
      {"   x days", "20240110", "0000", 0, false},
      {"  23 days", "2024061 ", "0000", 0, false},
  };
  for (const Case& c : cases) {
    std::string line(kCeresMpcorbRow);
    line.replace(127, 9, c.arc);
    line.replace(194, 8, c.last);
    line.replace(161, 4, c.flags);
    OrbitRow row;
    ASSERT_TRUE(ParseMpcorbLine(line, row)) << c.arc;
    EXPECT_EQ(row.firstObservedYear, c.firstYear) << c.arc << " " << c.last;
    EXPECT_EQ(row.hazardous, c.hazardous) << c.flags;
    EXPECT_FLOAT_EQ(row.absoluteMagnitude, 3.34f);
  }
}
