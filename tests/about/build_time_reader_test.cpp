#include "about/build_time_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "about/pe_image_builder.h"

namespace {

using pe_test::Build;
using pe_test::kFixedLinkerStamp;
using pe_test::PeImage;
using pe_test::ResourceDirectory;
using pe_test::Section;
using pe_test::TempFile;

constexpr std::uint32_t kResourceTime = 1486650744;  // 2017-02-09 14:32:24, DOS 0x4A49 / 0x740C

PeImage HeaderStamp(std::uint32_t stamp) {
  PeImage image;
  image.headerStamp = stamp;
  return image;
}

PeImage WithMagic(std::uint16_t magic) {
  PeImage image;
  image.optionalMagic = magic;
  return image;
}

PeImage WithOptionalHeaderSize(std::uint16_t size) {
  PeImage image;
  image.sizeOfOptionalHeader = size;
  return image;
}

PeImage WithResourceStamp(std::uint32_t stamp) {
  PeImage image;
  image.resources = {{0x410, stamp}};
  return image;
}

PeImage WithoutDosHeader() {
  PeImage image;
  image.dosHeader = false;
  image.ntOffset = 0;
  return image;
}

PeImage WithNtOffset(std::int32_t offset) {
  PeImage image;
  image.ntOffset = offset;
  return image;
}

PeImage TruncatedTo(std::size_t size) {
  PeImage image;
  image.truncateTo = size;
  return image;
}

PeImage WithSections(std::vector<Section> sections, std::uint32_t rva, std::uint32_t size,
                     std::vector<ResourceDirectory> resources) {
  PeImage image;
  image.sections = std::move(sections);
  image.resourceRva = rva;
  image.resourceSize = size;
  image.resources = std::move(resources);
  return image;
}

struct ReaderCase {
  const char* name;
  PeImage image;
  std::uint32_t expected;
};

// The default image: NT headers at 64, PE32, one section holding the resource
// directory at file offset 0x410 with DOS date/time 0x4A49/0x740C.
const ReaderCase kReaderCases[] = {
    {"header stamp is the build time", HeaderStamp(1486647143), 1486647143},
    {"fixed stamp goes to the resource directory", PeImage{}, kResourceTime},
    {"header stamp 0 means no build time", HeaderStamp(0), 0},
    {"PE32+ magic keeps the fixed stamp", WithMagic(0x20B), kFixedLinkerStamp},
    {"short optional header keeps the fixed stamp", WithOptionalHeaderSize(223), kFixedLinkerStamp},
    // The 16 extra bytes are 0xFF; reading the section table there would find nothing.
    {"longer optional header is skipped", WithOptionalHeaderSize(240), kResourceTime},
    {"resource month 0 keeps the fixed stamp", WithResourceStamp(0x4A09740C), kFixedLinkerStamp},
    {"resource minute 60 keeps the fixed stamp", WithResourceStamp(0x4A49778C), kFixedLinkerStamp},
    // 2107-12-31 23:59:58 is 4354819198 s after 1970: only the low 32 bits remain.
    {"resource time past 2106 keeps the low 32 bits", WithResourceStamp(0xFF9FBF7D), 59851902},
    {"PE signature at offset 0 without MZ", WithoutDosHeader(), kResourceTime},
    {"negative e_lfanew", WithNtOffset(-4), 0},
    {"e_lfanew past the end of the file",
     [] {
       PeImage i;
       i.truncateTo = 0x500;
       i.ntOffset = 0x600;
       return i;
     }(),
     0},
    {"e_lfanew pointing past the NT headers",
     [] {
       PeImage i = HeaderStamp(7);
       i.eLfanew = 0x80;
       return i;
     }(),
     0},
    {"e_lfanew at the end of the file",
     [] {
       PeImage i = HeaderStamp(7);
       i.eLfanew = 0x410 + 16;
       return i;
     }(),
     0},
    {"MZ with e_lfanew 0",
     [] {
       PeImage i = HeaderStamp(7);
       i.eLfanew = 0;
       return i;
     }(),
     0},
    {"file ends inside the NT headers", TruncatedTo(64 + 247), 0},
    {"file ends inside the DOS header", TruncatedTo(40), 0},
    {"file ends inside the section table", TruncatedTo(312 + 39), kFixedLinkerStamp},
    {"file ends inside the resource directory", TruncatedTo(0x410 + 15), kFixedLinkerStamp},
    {"no sections",
     [] {
       PeImage i;
       i.sections = {};
       return i;
     }(),
     kFixedLinkerStamp},
    {"NumberOfSections counts headers that the file lacks",
     [] {
       PeImage i;
       i.numberOfSections = 30;
       i.resources = {};
       i.truncateTo = 312 + 40;
       return i;
     }(),
     kFixedLinkerStamp},
    {"section starts after the resource directory",
     WithSections({{0x1020, 0x200, 0x400}}, 0x1010, 0x100, {{0x3F0, 0x4A49740C}}),
     kFixedLinkerStamp},
    {"section ends before the resource directory does",
     WithSections({{0x1000, 0x10F, 0x400}}, 0x1010, 0x100, {{0x410, 0x4A49740C}}),
     kFixedLinkerStamp},
    {"resource directory fills its section exactly",
     WithSections({{0x1000, 0x110, 0x400}}, 0x1010, 0x100, {{0x410, 0x4A49740C}}), kResourceTime},
    // A directory table at offset 0 would give the resource time if F = 0 were read.
    {"F of 0 keeps the fixed stamp",
     WithSections({{0x1010, 0x200, 0}}, 0x1010, 0x100, {{0, 0x4A49740C}}), kFixedLinkerStamp},
    {"F past the end of the file keeps the fixed stamp",
     WithSections({{0x1000, 0x200, 0x100000}}, 0x1010, 0x100, {}), kFixedLinkerStamp},
    {"first matching section wins",
     WithSections({{0x3000, 0x100, 0x600}, {0x1000, 0x200, 0x400}, {0x1010, 0x100, 0x800}}, 0x1010,
                  0x100, {{0x410, 0x4A49740C}, {0x800, 0x4A490000}}),
     kResourceTime},
    // 0xFFFFF000 + 0x2000 wraps to 0x1000, below RVA + Size = 0xFFFFF900.
    {"section end wraps below the resource end",
     WithSections({{0xFFFFF000, 0x2000, 0x400}}, 0xFFFFF800, 0x100, {{0xC00, 0x4A49740C}}),
     kFixedLinkerStamp},
    // RVA + Size wraps to 0x800, which the section end 0xFFFFF900 exceeds.
    {"resource end wraps below the section end",
     WithSections({{0xFFFFF000, 0x900, 0x200}}, 0xFFFFF800, 0x1000, {{0xA00, 0x4A49740C}}),
     kResourceTime},
    // 0xFFFFFE20 + (0x1200 - 0x1000) wraps to file offset 0x20, inside the DOS header.
    {"file offset wraps past 4 GiB",
     WithSections({{0x1000, 0x400, 0xFFFFFE20}}, 0x1200, 0x100, {{0x20, 0x4A49740C}}),
     kResourceTime},
};

TEST(ReadBuildTime, FollowsTheHeadersOfEachImage) {
  for (const ReaderCase& c : kReaderCases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = Build(c.image);
    TempFile file(bytes);
    EXPECT_EQ(ReadBuildTime(file.Path()), c.expected);
    std::istringstream stream(bytes);
    EXPECT_EQ(ReadBuildTime(stream), c.expected);
  }
}

TEST(ReadBuildTime, MissingFileGivesZero) {
  const auto missing = std::filesystem::temp_directory_path() / "orrery_buildtime_no_such_file.exe";
  std::filesystem::remove(missing);
  EXPECT_EQ(ReadBuildTime(missing), 0u);
}

TEST(ReadBuildTime, DirectoryGivesZero) {
  EXPECT_EQ(ReadBuildTime(std::filesystem::temp_directory_path()), 0u);
}

TEST(ReadBuildTime, StreamIsReadFromItsStartWhateverItsState) {
  std::istringstream stream(Build(PeImage{}));
  stream.seekg(0, std::ios::end);
  stream.get();  // sets eof and fail
  EXPECT_EQ(ReadBuildTime(stream), kResourceTime);
}

TEST(ReadBuildTime, StreamThatThrowsKeepsTheHeaderStamp) {
  std::istringstream stream(Build(TruncatedTo(312 + 39)));
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  EXPECT_EQ(ReadBuildTime(stream), kFixedLinkerStamp);
}

TEST(IsPeFile, NeedsThePeSignatureWhereTheReaderLooks) {
  struct Case {
    const char* name;
    std::string bytes;
    bool expected;
  };
  const Case cases[] = {
      {"MZ and PE at e_lfanew", Build(HeaderStamp(0)), true},
      {"PE at offset 0", Build(WithoutDosHeader()), true},
      {"text", std::string(300, 'x'), false},
      {"ELF",
       "\x7f"
       "ELF" +
           std::string(300, '\0'),
       false},
      {"MZ with e_lfanew 0", "MZ" + std::string(300, '\0'), false},
      {"NT headers cut short", Build(TruncatedTo(64 + 247)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFile file(c.bytes);
    EXPECT_EQ(IsPeFile(file.Path()), c.expected);
  }
  EXPECT_FALSE(
      IsPeFile(std::filesystem::temp_directory_path() / "orrery_buildtime_no_such_file.exe"));
}

}  // namespace
