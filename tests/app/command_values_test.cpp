#include "app/frame_pattern.h"
#include "app/number_values.h"
#include "app/object_selection.h"

#include <gtest/gtest.h>

#include "app/catalogue_snapshot.h"

TEST(ParseScale, TakesNumbersAboveZeroUpTo500) {
  for (const auto& [text, value] : {std::pair{"60", 60.0},
                                    {"500", 500.0},
                                    {"0.5", 0.5},
                                    {"84.8528137423857", 84.8528137423857},
                                    {"1e2", 100.0}}) {
    const Result<double> parsed = ParseScale(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, value);
  }
  for (const char* bad :
       {"0", "-1", "500.0001", "1e3", "", "abc", "60px", " 60", "nan", "inf", "+60", "1e400"}) {
    const Result<double> parsed = ParseScale(bad);
    EXPECT_FALSE(parsed) << bad;
    EXPECT_FALSE(parsed.Reason().empty());
  }
}

TEST(ParseSize, ReadsWidthByHeightWithinLimits) {
  EXPECT_EQ(ParseSize("872x778").Value(), (PictureSize{872, 778}));
  EXPECT_EQ(ParseSize("1X1").Value(), (PictureSize{1, 1}));
  EXPECT_EQ(ParseSize("16384x16384").Value(), (PictureSize{16384, 16384}));
  for (const char* bad : {"0x10", "10x0", "16385x10", "872", "872x", "x778", "872x778x1", "-5x10",
                          "8 72x778", "99999999999999999999x1", ""}) {
    EXPECT_FALSE(ParseSize(bad)) << bad;
  }
}

TEST(ParseDays, KeepsTheStepRangeAndRefusesZeroForRanges) {
  EXPECT_EQ(ParseDays("-1461", 1461, false).Value(), -1461);
  EXPECT_EQ(ParseDays("1461", 1461, false).Value(), 1461);
  EXPECT_EQ(ParseDays("0", 1461, true).Value(), 0);
  EXPECT_FALSE(ParseDays("0", 1461, false));
  for (const char* bad : {"1462", "-1462", "1.5", "", "-", "+3", "3d", "99999999999999999999"}) {
    EXPECT_FALSE(ParseDays(bad, 1461, true)) << bad;
  }
}

class SelectObjectsTest : public ::testing::Test {
 protected:
  CatalogueSnapshot catalogue = LoadBuiltInCatalogue();
  std::vector<bool> Select(std::string_view list) {
    Result<std::vector<bool>> parsed = SelectObjects(list, catalogue.names);
    EXPECT_TRUE(parsed) << list << ": " << parsed.Reason();
    return parsed ? *parsed : std::vector<bool>{};
  }
  static std::vector<int> Indices(const std::vector<bool>& ticked) {
    std::vector<int> out;
    for (std::size_t i = 0; i < ticked.size(); ++i) {
      if (ticked[i]) out.push_back(static_cast<int>(i));
    }
    return out;
  }
};

TEST_F(SelectObjectsTest, TakesAllIndicesAndExactNames) {
  EXPECT_EQ(Indices(Select("all")).size(), 36u);
  // "all" in any case, as the names are.
  for (const char* all : {"ALL", "All", " aLL "}) EXPECT_EQ(Indices(Select(all)).size(), 36u) << all;
  EXPECT_EQ(Indices(Select("2")), (std::vector<int>{2}));
  EXPECT_EQ(Indices(Select("Комета Энке,8, 35 ,Земля")), (std::vector<int>{2, 8, 23, 35}));
  EXPECT_EQ(Indices(Select("Земля,2,Земля")), (std::vector<int>{2}));
  EXPECT_EQ(Indices(Select("Астероид 2001 FR85")), (std::vector<int>{35}));
}

TEST_F(SelectObjectsTest, RefusesUnknownNamesIndicesAndEmptyItems) {
  for (const char* bad :
       {"Plutoid", "Луна", "36", "-1", "1,,2", "", ",", "2,", "99999999999999999999"}) {
    const Result<std::vector<bool>> parsed = SelectObjects(bad, catalogue.names);
    EXPECT_FALSE(parsed) << bad;
    EXPECT_FALSE(parsed.Reason().empty());
  }
  EXPECT_NE(SelectObjects("Земля,Plutoid", catalogue.names).Reason().find("'Plutoid'"),
            std::string::npos);
}

TEST_F(SelectObjectsTest, ListKeepsTheOrderAskedAndDropsRepeats) {
  const Result<std::vector<int>> list =
      SelectObjectList("Комета Энке, 5, плутон ,Земля,энке,2", catalogue.names);
  ASSERT_TRUE(list) << list.Reason();
  EXPECT_EQ(*list, (std::vector<int>{23, 5, 8, 2}));
  EXPECT_EQ(Indices(Select("Комета Энке, 5, плутон ,Земля")), (std::vector<int>{2, 5, 8, 23}));
  const Result<std::vector<int>> all = SelectObjectList("all", catalogue.names);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 36u);
  EXPECT_EQ(all->back(), 35);
}

TEST(FramePattern, WritesTheFrameNumberIntoTheName) {
  struct Case {
    const char* pattern;
    std::uint64_t frame;
    const char* name;
  };
  const Case cases[] = {
      {"f%d.png", 7, "f7.png"},           {"f%04d.png", 7, "f0007.png"},
      {"f%04d.png", 12345, "f12345.png"}, {"%02d", 3, "03"},
      {"100%%-%d.png", 1, "100%-1.png"},  {"%d%%", 0, "0%"},
  };
  for (const Case& c : cases) {
    const Result<FramePattern> parsed = FramePattern::Parse(c.pattern);
    ASSERT_TRUE(parsed) << c.pattern << ": " << parsed.Reason();
    EXPECT_EQ(parsed->Name(c.frame), c.name);
  }
  for (const char* bad :
       {"f.png", "f%s.png", "f%d%d.png", "f%4d.png", "f%00d", "f%", "f%%.png", "f%0d"}) {
    EXPECT_FALSE(FramePattern::Parse(bad)) << bad;
  }
}

TEST(LiteralName, WritesEachDoublePercentAsOne) {
  EXPECT_EQ(LiteralName("100%%.png"), "100%.png");
  EXPECT_EQ(LiteralName("%%%%"), "%%");
  EXPECT_EQ(LiteralName("plain.png"), "plain.png");
}

TEST(HasFrameField, SeesPercentFieldsButNotLiteralPercents) {
  EXPECT_TRUE(HasFrameField("f%d.png"));
  EXPECT_TRUE(HasFrameField("f%"));
  EXPECT_FALSE(HasFrameField("f%%.png"));
  EXPECT_FALSE(HasFrameField("picture.png"));
}
