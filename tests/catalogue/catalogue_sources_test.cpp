#include "catalogue/catalogue_sources.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(CatalogueSources, EveryRowHasItsOwnNameAndAPlainFileName) {
  std::set<std::string_view> names;
  std::set<std::string_view> files;
  for (const CatalogueSource& source : kCatalogueSources) {
    EXPECT_TRUE(names.insert(source.name).second) << source.name;
    EXPECT_TRUE(files.insert(source.fileName).second) << source.fileName;
    EXPECT_EQ(source.fileName.find('/'), std::string_view::npos);
    EXPECT_NE(source.fileName.front(), '.');
    // Downloads go over TLS: the scheme, read from the row itself.
    EXPECT_EQ(source.url.substr(0, source.url.find(':')), "https") << source.url;
    EXPECT_FALSE(source.credit.empty());
    EXPECT_EQ(FindCatalogueSource(source.name), &source);
  }
}

// Whatever the user types after sbdb:, the stored file's name is built
// from its bytes in hex and the designation reaches the URL as one encoded
// query value.
TEST(CatalogueSources, SbdbLookupsNeverMakeAPathOfTheDesignation) {
  const struct {
    const char* name;
    const char* fileName;
    const char* searched;
  } cases[] = {
      {"sbdb:1P/Halley", "sbdb-31502f48616c6c6579.json", "1P"},
      {"sbdb:C/2023 A3", "sbdb-432f32303233204133.json", "2023%20A3"},
      {"sbdb:2024 YR4", "sbdb-3230323420595234.json", "2024%20YR4"},
      {"sbdb:x&y=1#z?w", "sbdb-7826793d31237a3f77.json", "x%26y%3D1%23z%3Fw"},
      {"sbdb:../../x", "sbdb-2e2e2f2e2e2f78.json", ".."},
  };
  for (const auto& c : cases) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(c.name);
    ASSERT_TRUE(source) << c.name;
    EXPECT_EQ(source->fileName, c.fileName) << c.name;
    EXPECT_EQ(source->url, std::string(kSbdbUrl) + "?sstr=" + c.searched + "&full-prec=1") << c.name;
  }
}

// The bright minor planets are published anew each year, in a folder
// named after it.
TEST(CatalogueSources, TheYearlyListIsAskedForTheYearGiven) {
  const Result<ResolvedSource> bright = ResolveCatalogueSource("bright", 2031);
  ASSERT_TRUE(bright);
  const CatalogueSource* row = FindCatalogueSource("bright");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(bright->url, UrlForYear(row->url, 2031));
  EXPECT_NE(bright->url.find("/2031/"), std::string::npos) << bright->url;
  EXPECT_EQ(bright->url.find("{year}"), std::string::npos) << bright->url;
  EXPECT_EQ(bright->fileName, "Soft00Bright.txt");
  EXPECT_EQ(UrlForYear("http://127.0.0.1:8080/{year}/a/{year}.txt", 2027), "http://127.0.0.1:8080/2027/a/2027.txt");
  EXPECT_EQ(UrlForYear("http://127.0.0.1:8080/plain.txt", 2027), "http://127.0.0.1:8080/plain.txt");
  EXPECT_GE(CurrentYear(), 2026);
}

TEST(CatalogueSources, RefusesWhatIsNoSource) {
  for (const std::string& name : std::vector<std::string>{"", "Comets", "../comets", "sbdb:", "sbdb:a\"b", "sbdb:a|b", "sbdb:a\nb",
                                 "sbdb:" + std::string(65, '1')}) {
    EXPECT_FALSE(ResolveCatalogueSource(name)) << name;
  }
  EXPECT_TRUE(ResolveCatalogueSource("sbdb:" + std::string(64, '1')));
}

TEST(CatalogueSources, PercentEncodingKeepsOnlyUnreservedBytes) {
  EXPECT_EQ(PercentEncoded("aZ09-._~"), "aZ09-._~");
  EXPECT_EQ(PercentEncoded("a b/c?d&e=f#\xff"), "a%20b%2Fc%3Fd%26e%3Df%23%FF");
}
