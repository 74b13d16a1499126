#include "encode/file_format.h"

#include <gtest/gtest.h>

#include <string>

TEST(FileFormat, ExtensionIsTheLastNameComponentsAfterItsLastDot) {
  struct Case {
    const char* name;
    const char* extension;
  };
  const Case cases[] = {
      {"feb9.png", "png"}, {"dir.d/frame%04d.PNG", "PNG"},
      {"dir.d/fifo", ""},  {"-", ""},
      {"/dev/stdout", ""}, {".png", ""},
      {"a/.hidden", ""},   {"x.tar.gz", "gz"},
      {"trailing.", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtensionOf(c.name), c.extension) << c.name;
}

TEST(FileFormat, RowsAreFoundByExtensionInAnyCase) {
  struct Case {
    const char* name;
    std::optional<FileFormat> format;
  };
  const Case cases[] = {
      {"feb9.png", FileFormat::Png},  {"dir.x/FEB9.PNG", FileFormat::Png},
      {"f%04d.png", FileFormat::Png}, {"slide.svg", FileFormat::Svg},
      {"anim.mp4", FileFormat::Mp4},  {"anim.WebM", FileFormat::WebM},
      {"picture.jpg", std::nullopt},  {"picture", std::nullopt},
      {"picture.png.txt", std::nullopt}, {"png", std::nullopt},
      {"anim.mp4 ", std::nullopt},    {"", std::nullopt},
      {".png", std::nullopt},
  };
  for (const Case& c : cases) {
    const FileFormatRow* row = FormatRowWithExtension(c.name);
    EXPECT_EQ(row ? std::optional(row->format) : std::nullopt, c.format) << c.name;
  }
}

TEST(FileFormat, AnOutputWithoutExtensionTakesTheFirstRowAndAnUnknownOneIsRefused) {
  for (const char* png : {"feb9.png", "F.PnG", "fifo", "-", "/dev/stdout", ".png"}) {
    std::string error;
    const FileFormatRow* row = FormatRowOfOutput(png, error);
    ASSERT_NE(row, nullptr) << png << ": " << error;
    EXPECT_EQ(row->format, FileFormat::Png) << png;
  }
  for (const char* other : {"x.jpg", "movie.avi", "a.png.bak"}) {
    std::string error;
    EXPECT_EQ(FormatRowOfOutput(other, error), nullptr) << other;
    EXPECT_NE(error.find("(known: .png, .svg, .mp4, .webm)"), std::string::npos) << error;
  }
  // A new row is all a new format needs.
  const FileFormatRow table[] = {{"png", FileFormat::Png, std::nullopt, {}},
                                 {"apng", FileFormat::Png, std::nullopt, {}}};
  std::string error;
  EXPECT_NE(FormatRowOfOutput("x.apng", error, table), nullptr);
  EXPECT_EQ(FormatRowOfOutput("x.svg", error, table), nullptr);
  EXPECT_NE(error.find("(known: .png, .apng)"), std::string::npos) << error;
}

TEST(FileFormat, EachRowIsAPictureOrAVideoAndItsDialogFilterNamesItsExtension) {
  for (const FileFormatRow& row : kFileFormats) {
    EXPECT_EQ(row.IsVideo(), row.format == FileFormat::Mp4 || row.format == FileFormat::WebM)
        << row.extension;
    // The window saves single pictures only.
    if (row.IsVideo()) {
      EXPECT_TRUE(row.dialogFilter.empty()) << row.extension;
    }
    if (!row.dialogFilter.empty()) {
      EXPECT_NE(row.dialogFilter.find("(*." + std::string(row.extension) + ")"),
                std::string_view::npos)
          << row.dialogFilter;
    }
  }
  EXPECT_EQ(ExtensionList([](const FileFormatRow& row) { return row.IsVideo(); }), ".mp4, .webm");
  EXPECT_EQ(ExtensionList([](const FileFormatRow& row) { return !row.dialogFilter.empty(); }),
            ".png, .svg");
}
