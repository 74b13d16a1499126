// JPL's SBDB API answers a lookup of one object with the object and its
// orbit, each element an entry with a name and a value; or, when no object
// or several match, with a message (and the matches).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/byte_source.h"
#include "catalogue/sbdb_json_reader.h"

namespace {

struct Read {
  Status status = Status::Ok();
  std::vector<OrbitRow> rows;
  std::vector<SkippedRow> skipped;
};

Read ReadAnswer(const std::string& json) {
  Read read;
  MemorySource source(json);
  RowCollector rows([&read](const OrbitRow& row) { read.rows.push_back(row); },
                    [&read](const SkippedRow& row) { read.skipped.push_back(row); });
  read.status = ReadSbdbJson(source, rows, {});
  return read;
}

// The shape of the API's answer for 1P/Halley, values in full precision
// (those of JPL's solution), with the blocks this reader passes over.
const std::string kHalley = R"j({
 "signature": {"source": "NASA/JPL Small-Body Database (SBDB) API", "version": "1.3"},
 "object": {"fullname": "1P/Halley", "des": "1P", "kind": "cn", "prefix": "P", "spkid": "1000036",
            "orbit_class": {"name": "Halley-type Comet*", "code": "HTC"}, "neo": false, "pha": false},
 "orbit": {
   "epoch": "2439875.5", "equinox": "J2000", "source": "JPL", "cov_epoch": "2446480.5",
   "elements": [
     {"name": "e", "value": "0.9679221169240834", "sigma": "6.7E-6", "title": "eccentricity", "label": "e", "units": null},
     {"name": "a", "value": "17.92863504856929", "sigma": "0.0037", "title": "semi-major axis", "label": "a", "units": "au"},
     {"name": "q", "value": "0.5748638313743413", "sigma": "1.3E-6", "title": "perihelion distance", "label": "q", "units": "au"},
     {"name": "i", "value": "162.1905300439129", "sigma": "2.5E-5", "title": "inclination", "label": "i", "units": "deg"},
     {"name": "om", "value": "59.07198712310091", "sigma": "1.5E-4", "title": "longitude of the ascending node", "label": "node", "units": "deg"},
     {"name": "w", "value": "112.2128395185164", "sigma": "1.1E-4", "title": "argument of perihelion", "label": "peri", "units": "deg"},
     {"name": "ma", "value": "274.8139816273047", "sigma": "0.0011", "title": "mean anomaly", "label": "M", "units": "deg"},
     {"name": "tp", "value": "2446469.973483975877", "sigma": "5.6E-5", "title": "time of perihelion passage", "label": "tp", "units": "TDB"},
     {"name": "per", "value": "27728.06", "sigma": "8.5", "title": "sidereal orbital period", "label": "period", "units": "d"}
   ],
   "model_pars": [
     {"name": "A1", "value": "4.887E-10", "sigma": "2.4E-11", "desc": "radial non-grav. accel.", "units": "au/d^2"},
     {"name": "A2", "value": "1.555E-10", "sigma": "1.3E-12", "desc": "transverse non-grav. accel.", "units": "au/d^2"}
   ]
 }
})j";

TEST(SbdbApiAnswer, OneObjectGivesOneBodyWithItsElementsAndOutgassing) {
  const Read read = ReadAnswer(kHalley);
  ASSERT_TRUE(read.status) << read.status.Reason();
  ASSERT_EQ(read.rows.size(), 1u);
  const OrbitRow& halley = read.rows[0];
  EXPECT_EQ(halley.designation, "1P");
  EXPECT_EQ(halley.kind, OrbitRowKind::Comet);
  EXPECT_EQ(halley.eccentricity, 0.9679221169240834);
  EXPECT_EQ(halley.perihelionDistanceAu, 0.5748638313743413);
  EXPECT_EQ(halley.inclinationDeg, 162.1905300439129);
  EXPECT_EQ(halley.nodeDeg, 59.07198712310091);
  EXPECT_EQ(halley.argPerihelionDeg, 112.2128395185164);
  EXPECT_EQ(halley.epochJd, 2439875.5);
  // An ellipse: the mean anomaly at the epoch, not the perihelion time.
  EXPECT_EQ(halley.referenceJd, 2439875.5);
  EXPECT_EQ(halley.meanAnomalyDeg, 274.8139816273047);
  EXPECT_EQ(halley.nonGravA1, 4.887e-10);
  EXPECT_EQ(halley.nonGravA2, 1.555e-10);
  EXPECT_EQ(halley.nonGravA3, 0);
}

TEST(SbdbApiAnswer, NoneOrSeveralMatchingIsSaidWithTheMatches) {
  const struct {
    const char* json;
    const char* said;
  } cases[] = {
      {R"({"message":"specified object was not found","code":"200","moreInfo":"http://127.0.0.1/doc/sbdb.html"})",
       "JPL's database: specified object was not found"},
      {R"j({"code":"300","message":"specified search string matched multiple records",
           "list":[{"pdes":"1P","name":"1P/Halley"},{"pdes":"2688","name":"2688 Halley (1982 HG1)"}]})j",
       "JPL's database: specified search string matched multiple records (1P/Halley, 2688 Halley "
       "(1982 HG1))"},
      {R"({"message":"too many","list":[{"pdes":"a"},{"pdes":"b"},{"pdes":"c"},{"pdes":"d"},{"pdes":"e"},
           {"pdes":"f"},{"pdes":"g"},{"pdes":"h"},{"pdes":"i"}]})",
       "JPL's database: too many (a, b, c, d, e, f, g, h, ...)"},
  };
  for (const auto& c : cases) {
    const Read read = ReadAnswer(c.json);
    EXPECT_FALSE(read.status) << c.json;
    EXPECT_EQ(read.status.Reason(), c.said);
    EXPECT_TRUE(read.rows.empty());
  }
}

TEST(SbdbApiAnswer, AnObjectWithoutUsableElementsIsABadRow) {
  std::string noEccentricity = kHalley;
  noEccentricity.replace(noEccentricity.find(R"("name": "e",)"), 12, R"("name": "x",)");
  const Read read = ReadAnswer(noEccentricity);
  ASSERT_TRUE(read.status);
  EXPECT_TRUE(read.rows.empty());
  ASSERT_EQ(read.skipped.size(), 1u);
  EXPECT_EQ(read.skipped[0].reason, "e is missing");
  EXPECT_EQ(read.skipped[0].designation, "1P");
}

}  // namespace
