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
// from its bytes in hex and the designation reaches the URL encoded.
TEST(CatalogueSources, SbdbLookupsNeverMakeAPathOfTheDesignation) {
  const struct {
    const char* name;
    const char* fileName;
    const char* constraint;
  } cases[] = {
      {"sbdb:1P/Halley", "sbdb-31502f48616c6c6579.json", "%7B%22AND%22%3A%5B%22pdes%7CEQ%7C1P%22%5D%7D"},
      {"sbdb:C/2023 A3", "sbdb-432f32303233204133.json",
       "%7B%22AND%22%3A%5B%22pdes%7CEQ%7C2023%20A3%22%5D%7D"},
      {"sbdb:../../x&y=1", "sbdb-2e2e2f2e2e2f7826793d31.json",
       "%7B%22AND%22%3A%5B%22pdes%7CEQ%7C..%22%5D%7D"},
  };
  for (const auto& c : cases) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(c.name);
    ASSERT_TRUE(source) << c.name;
    EXPECT_EQ(source->fileName, c.fileName);
    EXPECT_EQ(source->url, std::string(kSbdbUrl) +
                               "?fields=full_name,epoch,e,a,q,i,om,w,ma,tp&full-prec=1&sb-cdata=" +
                               c.constraint);
  }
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
