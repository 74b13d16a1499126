#include "catalogue/load_catalogue.h"
#include "catalogue/name_list.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_text.h"

namespace {


constexpr std::string_view kNames[] = {
    "Меркурий",
    "Венера",
    "Земля",
    "Марс",
    "Юпитер",
    "Сатурн",
    "Уран",
    "Нептун",
    "Кп. Плутон",
    "Кп. Седна",
    "Кп. Хаумеа",
    "Кп. Церера",
    "Кп. Эрида",
    "Комета Бела",
    "Комета Брорзена",
    "Комета Брорзена2",
    "Комета Галлея",
    "Комета Гершель",
    "Комета Джакобини-Циннер",
    "Комета Когоутека",
    "Комета Темпеля",
    "Комета Чурюмова-Герасименко",
    "Комета Швассмана-Вахмана",
    "Комета Энке",
    "Астероид Аполлон",
    "Астероид Атон",
    "Астероид Веста",
    "Астероид Давида",
    "Астероид Икар",
    "Астероид Кеплер",
    "Астероид Керстин",
    "Астероид Паллада",
    "Астероид Хатхор",
    "Астероид Эрос",
    "Астероид Юнона",
    "Астероид 2001 FR85",
};

// The loader's state as the main window holds it.
struct Loaded {
  NameList list;
  std::vector<tBahnDat> data;
  std::vector<std::int32_t> checked;

  void Load(std::span<const std::string_view> lines) {
    LoadCatalogue(lines, list, data, checked);
    EXPECT_EQ(list.refusedTicks, 0) << "a tick for an item that was never added";
  }
};

std::vector<std::string_view> BuiltIn() {
  const auto text = CatalogueText();
  return {text.begin(), text.end()};
}

TEST(LoadCatalogue, BuiltInTextGivesNamesTicksAndSizes) {
  Loaded s;
  s.Load(CatalogueText());
  ASSERT_EQ(s.list.names.size(), std::size(kNames));
  for (std::size_t k = 0; k < std::size(kNames); ++k) {
    EXPECT_EQ(s.list.names[k], kNames[k]) << k;
    // The planets and comet Encke are ticked by default.
    EXPECT_EQ(s.list.ticks[k], k < 8 || k == 23) << k;
  }
  EXPECT_EQ(s.data.size(), 36u);
  EXPECT_EQ(s.checked.size(), 37u);
}

struct NumberRow {
  std::size_t index;
  double bdkn, bda, bdex, bdlpe, bdum;
};

TEST(LoadCatalogue, NumberLinesLoadAsExactDoubles) {
  const NumberRow rows[] = {
      {2, 103.0, 1.0, 0.016719, 0.0, 0.0},               // Земля
      {5, 93.0, 9.521, 0.055, 0.0, 0.0},                 // "0.0550"
      {9, 311.28785, 524.3892, 0.85489, -9932.0, 12008.5},  // Седна
      {21, 12.78561, 3.4628, 0.640974, 2002.630137, 6.44},
      {33, 178.581472, 1.4584, 0.22292239, 1997.9614, 1.76123},
      {35, 232.5, 0.984, 0.0285, 2002.345205, 0.9761},
  };
  Loaded s;
  s.Load(CatalogueText());
  for (const auto& r : rows) {
    const tBahnDat& d = s.data.at(r.index);
    EXPECT_EQ(d.bdkn, r.bdkn) << r.index;
    EXPECT_EQ(d.bda, r.bda) << r.index;
    EXPECT_EQ(d.bdex, r.bdex) << r.index;
    EXPECT_EQ(d.bdlpe, r.bdlpe) << r.index;
    EXPECT_EQ(d.bdum, r.bdum) << r.index;
    EXPECT_EQ(d.col, 0u) << r.index;
  }
}

TEST(LoadCatalogue, ReloadRestoresTicksAndKeepsColours) {
  Loaded s;
  s.Load(CatalogueText());
  s.list.SetChecked(3, false);   // the user clears "Марс"
  s.list.SetChecked(16, true);   // and ticks "Комета Галлея"
  for (std::size_t k = 0; k < s.data.size(); ++k) {
    s.data[k].col = 0x00010203u + static_cast<TColor>(k);
  }
  s.Load(CatalogueText());
  EXPECT_TRUE(s.list.ticks[3]);
  EXPECT_FALSE(s.list.ticks[16]);
  ASSERT_EQ(s.list.names.size(), 36u);
  for (std::size_t k = 0; k < s.data.size(); ++k) {
    EXPECT_EQ(s.data[k].col, 0x00010203u + k) << k;
  }
  EXPECT_EQ(s.data[2].bdex, 0.016719);
}

TEST(LoadCatalogue, GrowingArrayStartsNewElementsAtZero) {
  Loaded s;
  s.data.resize(2, tBahnDat{9, 9, 9, 9, 9, 0x00FFFFFFu});
  s.checked = {5, 6};
  s.Load(CatalogueText());
  EXPECT_EQ(s.data[1].col, 0x00FFFFFFu);  // kept
  EXPECT_EQ(s.data[1].bdkn, 131.0);       // overwritten
  EXPECT_EQ(s.data[2].col, 0u);           // new
  EXPECT_EQ(s.checked[0], 5);
  EXPECT_EQ(s.checked[36], 0);
}

TEST(LoadCatalogue, BracketLineEndsTheCatalogue) {
  std::vector<std::string_view> appended = BuiltIn();
  appended.push_back("[Ende]");
  Loaded s;
  s.Load(appended);
  EXPECT_EQ(s.list.names.size(), 36u);
  EXPECT_EQ(s.data.size(), 36u);
  EXPECT_EQ(s.checked.size(), 37u);

  // In place of the name of object 24: objects 0 to 23 remain.
  std::vector<std::string_view> cut = BuiltIn();
  cut[24 * kLinesPerObject] = "[";
  Loaded t;
  t.Load(cut);
  ASSERT_EQ(t.list.names.size(), 24u);
  EXPECT_EQ(t.list.names[23], "Комета Энке");
  EXPECT_TRUE(t.list.ticks[23]);
  EXPECT_EQ(t.data.size(), 24u);
  EXPECT_EQ(t.checked.size(), 25u);
  EXPECT_EQ(t.data[23].bdum, 3.3);
}

TEST(LoadCatalogue, HostileLineListsLoadWithoutFault) {
  struct Case {
    std::vector<std::string_view> lines;
    std::size_t objects;
  };
  const std::vector<std::string_view> builtIn = BuiltIn();
  const Case cases[] = {
      {{}, 0},                              // nothing at all
      {{"["}, 0},                           // marker first
      {{"[", "Земля"}, 0},
      {{""}, 1},                            // an empty name is a name
      {{"", "", "", "", "", ""}, 1},
      {{"A", "1", "2", "3", "4", "5", "B"}, 2},  // B's numbers missing
      {{builtIn.begin(), builtIn.begin() + 200}, 34},  // text cut short
      {{builtIn.begin(), builtIn.begin() + 1}, 1},
  };
  for (const auto& c : cases) {
    Loaded s;
    s.Load(c.lines);
    EXPECT_EQ(s.list.names.size(), c.objects) << c.lines.size();
    EXPECT_EQ(s.data.size(), c.objects) << c.lines.size();
    EXPECT_EQ(s.checked.size(), c.objects + 1) << c.lines.size();
  }

  // Missing number lines read as 0; present ones still convert.
  Loaded cut;
  cut.Load(std::span(builtIn).first(200));
  EXPECT_EQ(cut.data[33].bdkn, 178.581472);  // line 199
  EXPECT_EQ(cut.data[33].bda, 0.0);          // line 200 missing
  EXPECT_EQ(cut.data[33].bdum, 0.0);
}

TEST(LoadCatalogue, GarbageNumberLinesGiveZeroOrTheirNumericPrefix) {
  const std::vector<std::string_view> lines = {
      "X", "abc", "", "12abc", "-", "[1]"};
  Loaded s;
  s.Load(lines);
  ASSERT_EQ(s.data.size(), 1u);
  EXPECT_EQ(s.data[0].bdkn, 0.0);
  EXPECT_EQ(s.data[0].bda, 0.0);
  EXPECT_EQ(s.data[0].bdex, 12.0);
  EXPECT_EQ(s.data[0].bdlpe, 0.0);
  EXPECT_EQ(s.data[0].bdum, 0.0);
}

// Random mutations of the built-in text: markers, empty lines, dropped
// lines and stray bytes. Checked by running; the sanitizer build catches
// reads out of range.
TEST(LoadCatalogue, MutatedCataloguesLoadWithoutFault) {
  const std::vector<std::string_view> builtIn = BuiltIn();
  const std::string_view junk[] = {"[", "", "\xff\xfe", "1e99999", "-.5e",
                                   "Комета"};
  std::mt19937 rng(20240517);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string_view> lines = builtIn;
    const int edits = static_cast<int>(rng() % 8);
    for (int e = 0; e < edits && !lines.empty(); ++e) {
      const std::size_t at = rng() % lines.size();
      switch (rng() % 3) {
        case 0: lines[at] = junk[rng() % std::size(junk)]; break;
        case 1: lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at)); break;
        default: lines.resize(at); break;
      }
    }
    Loaded s;
    s.Load(lines);
    EXPECT_EQ(s.data.size(), s.list.names.size());
    EXPECT_EQ(s.checked.size(), s.data.size() + 1);
    EXPECT_LE(s.data.size(), lines.size() / kLinesPerObject + 1);
  }
}

struct NumberCase {
  std::string_view text;
  double expected;
};

TEST(CatalogueNumber, ConvertsTheLongestValidPrefix) {
  const double inf = std::numeric_limits<double>::infinity();
  const NumberCase cases[] = {
      {"1", 1.0},
      {"-9932", -9932.0},
      {"0.0550", 0.055},
      {"12008.5", 12008.5},
      {"  +2.5e3", 2500.0},
      {"7E-2", 0.07},
      {"12abc", 12.0},
      {"1.5.3", 1.5},
      {"1,5", 1.0},        // "," is never a decimal separator
      {"1.", 1.0},         // "." without digits is not part of the number
      {"1e", 1.0},         // nor is an exponent without digits
      {"1e+", 1.0},
      {"2e-x", 2.0},
      {".5", 0.0},         // digits must come first
      {"", 0.0},
      {"   ", 0.0},
      {"-", 0.0},
      {"+-1", 0.0},
      {"abc", 0.0},
      {"inf", 0.0},        // only decimal digits count
      {"nan", 0.0},
      {"0x10", 0.0},
      {"\t1", 0.0},        // blanks are spaces only
      {{"4\0" "2", 3}, 4.0},
      {"1e400", inf},      // beyond the double range
      {"-1e400", -inf},
      {"1e-400", 0.0},
      {"0.000001e-320", 0.0},
      {"1000e305", 1e308},
      {"1e99999999999999999999", inf},
      {"0e99999999999999999999", 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CatalogueNumber(c.text), c.expected) << "\"" << c.text << "\"";
  }
}

TEST(CatalogueNumber, ArbitraryBytesAreSafe) {
  std::mt19937 rng(7);
  const char alphabet[] = "0123456789+-.eE [,x\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string text(rng() % 24, '\0');
    for (char& c : text) {
      c = rng() % 4 == 0 ? static_cast<char>(rng() % 256)
                         : alphabet[rng() % (sizeof alphabet - 1)];
    }
    const double value = CatalogueNumber(text);
    EXPECT_FALSE(std::isnan(value)) << text;
  }
  // A long run of digits.
  EXPECT_EQ(CatalogueNumber(std::string(5000, '9')), std::numeric_limits<double>::infinity());
}

// Restores LC_NUMERIC when a test leaves.
class NumericLocaleGuard {
 public:
  NumericLocaleGuard() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
  ~NumericLocaleGuard() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

 private:
  std::string saved_;
};

TEST(CatalogueNumber, IgnoresACommaDecimalLocale) {
  NumericLocaleGuard guard;
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8",
                           "ru_RU.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE",
                           "ru_RU"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr &&
        std::string_view(std::localeconv()->decimal_point) == ",") {
      found = true;
      break;
    }
  }
  if (!found) {
    GTEST_SKIP() << "no locale with a \",\" decimal separator is installed";
  }
  EXPECT_EQ(CatalogueNumber("0.387"), 0.387);
  EXPECT_EQ(CatalogueNumber("1,5"), 1.0);
  Loaded s;
  s.Load(CatalogueText());
  EXPECT_EQ(s.data[0].bda, 0.387);
  EXPECT_EQ(s.data[9].bdum, 12008.5);
}

}  // namespace
