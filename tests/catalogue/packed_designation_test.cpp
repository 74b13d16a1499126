#include "catalogue/packed_designation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(PackedDesignation, NumbersInEveryRange) {
  struct Case {
    const char* packed;
    std::optional<std::uint32_t> number;
  };
  const Case cases[] = {
      {"00001", 1u},       {"99999", 99999u},   {"A0000", 100000u}, {"A0001", 100001u},
      {"Z9999", 359999u},  {"a0001", 360001u},  {"z9999", 619999u}, {"~0000", 620000u},
      {"~000z", 620061u},  {"~0010", 620062u},  {"~zzzz", 620000u + 14776335u},
      {"00000", std::nullopt}, {"0001", std::nullopt}, {"~00-0", std::nullopt},
      {"A00B1", std::nullopt}, {"K07Tf8A", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UnpackedNumber(c.packed), c.number) << c.packed;
}

TEST(PackedDesignation, ProvisionalDesignations) {
  struct Case {
    const char* packed;
    const char* readable;
  };
  const Case cases[] = {
      {"K07Tf8A", "2007 TA418"}, {"J95X00A", "1995 XA"},   {"J95X01L", "1995 XL1"},
      {"K24P05T", "2024 PT5"},   {"I98A00A", "1898 AA"},   {"K19Az9B", "2019 AB619"},
      {"PLS2040", "2040 P-L"},   {"T1S3138", "3138 T-1"},  {"T3S1010", "1010 T-3"},
      // comets: the order in the half-month, and a fragment letter
      {"J95O010", "1995 O1"},    {"K19Y04b", "2019 Y4-B"}, {"K23A030", "2023 A3"},
      // not designations
      {"K07If8A", ""}, {"L07Tf8A", ""}, {"K07T!8A", ""}, {"K07Tf8", ""}, {"J95O000", ""},
      {"PLS20x0", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnpackedProvisional(c.packed), c.readable) << c.packed;
}

TEST(PackedDesignation, PackedDatesAtMidnight) {
  struct Case {
    const char* packed;
    std::optional<double> jd;
  };
  const Case cases[] = {
      {"K205V", 2459000.5},  // 2020 May 31
      {"K243V", 2460400.5},  // 2024 Mar 31
      {"J9611", 2450083.5},  // 1996 Jan 1
      {"K0011", 2451544.5},  // 2000 Jan 1
      {"I9912", 2414656.5},  // 1899 Jan 2
      {"K20D1", std::nullopt}, {"K2001", std::nullopt}, {"K20W1", std::nullopt},
      {"X2011", std::nullopt}, {"K2", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PackedDateJd(c.packed), c.jd) << c.packed;
}
