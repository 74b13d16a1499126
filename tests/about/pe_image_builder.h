#pragma once

// A tiny writer of PE headers for the build-time tests: just the fields the
// reader looks at, at their real offsets, everything else zero.

#include <unistd.h>  // getpid: parallel test processes get their own files

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace pe_test {

inline constexpr std::uint32_t kFixedLinkerStamp = 0x2A425E19;  // 708992537

struct Section {
  std::uint32_t virtualAddress = 0;
  std::uint32_t sizeOfRawData = 0;
  std::uint32_t pointerToRawData = 0;
};

// A resource directory table placed at a file offset.
struct ResourceDirectory {
  std::uint32_t fileOffset = 0;
  std::uint32_t timeDateStamp = 0;  // MS-DOS date << 16 | MS-DOS time
};

struct PeImage {
  bool dosHeader = true;                // "MZ" and e_lfanew
  std::int32_t ntOffset = 64;           // where the NT headers are written
  std::optional<std::int32_t> eLfanew;  // default: ntOffset
  std::uint32_t headerStamp = kFixedLinkerStamp;
  std::uint16_t sizeOfOptionalHeader = 224;
  std::uint16_t optionalMagic = 0x10B;
  std::optional<std::uint16_t> numberOfSections;  // default: sections.size()
  std::uint32_t resourceRva = 0x1010;
  std::uint32_t resourceSize = 0x100;
  std::vector<Section> sections{{0x1000, 0x200, 0x400}};  // resource at file offset 0x410
  std::vector<ResourceDirectory> resources{{0x410, 0x4A49740C}};
  std::optional<std::size_t> truncateTo;  // cut the file to this many bytes
};

class ByteWriter {
 public:
  void Put8(std::size_t offset, std::uint8_t value) {
    if (bytes_.size() <= offset) {
      bytes_.resize(offset + 1, '\0');
    }
    bytes_[offset] = static_cast<char>(value);
  }
  void Put16(std::size_t offset, std::uint16_t value) {
    Put8(offset, static_cast<std::uint8_t>(value & 0xFF));
    Put8(offset + 1, static_cast<std::uint8_t>(value >> 8));
  }
  void Put32(std::size_t offset, std::uint32_t value) {
    Put16(offset, static_cast<std::uint16_t>(value & 0xFFFF));
    Put16(offset + 2, static_cast<std::uint16_t>(value >> 16));
  }
  void Fill(std::size_t offset, std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) {
      Put8(offset + i, value);
    }
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

inline std::string Build(const PeImage& image) {
  ByteWriter w;
  if (image.dosHeader) {
    w.Put16(0, 0x5A4D);
    w.Put32(60, static_cast<std::uint32_t>(image.eLfanew.value_or(image.ntOffset)));
  }
  if (image.ntOffset >= 0) {
    const auto nt = static_cast<std::size_t>(image.ntOffset);
    w.Put32(nt, 0x00004550);
    w.Put16(nt + 6,
            image.numberOfSections.value_or(static_cast<std::uint16_t>(image.sections.size())));
    w.Put32(nt + 8, image.headerStamp);
    w.Put16(nt + 20, image.sizeOfOptionalHeader);
    w.Put16(nt + 24, image.optionalMagic);
    w.Put32(nt + 136, image.resourceRva);
    w.Put32(nt + 140, image.resourceSize);
    w.Fill(nt + 140 + 4, 248 - 144, 0);  // the full 248 bytes of NT headers
    // Optional-header bytes past the first 224 are 0xFF: read as a
    // section header they would match nothing.
    if (image.sizeOfOptionalHeader > 224) {
      w.Fill(nt + 248, image.sizeOfOptionalHeader - 224u, 0xFF);
    }
    const std::size_t table = nt + 24 + image.sizeOfOptionalHeader;
    for (std::size_t i = 0; i < image.sections.size(); ++i) {
      const Section& s = image.sections[i];
      w.Put32(table + i * 40 + 12, s.virtualAddress);
      w.Put32(table + i * 40 + 16, s.sizeOfRawData);
      w.Put32(table + i * 40 + 20, s.pointerToRawData);
      w.Put32(table + i * 40 + 36, 0);  // the whole 40 bytes
    }
  }
  for (const ResourceDirectory& r : image.resources) {
    w.Put32(r.fileOffset + 4, r.timeDateStamp);
    w.Put32(r.fileOffset + 12, 0);  // the whole 16 bytes
  }
  std::string bytes = w.Bytes();
  if (image.truncateTo && *image.truncateTo < bytes.size()) {
    bytes.resize(*image.truncateTo);
  }
  return bytes;
}

// A file under the temporary directory, removed when this goes out of scope.
class TempFile {
 public:
  explicit TempFile(const std::string& contents) {
    static int counter = 0;
    path_ =
        std::filesystem::temp_directory_path() / ("orrery_buildtime_" + std::to_string(::getpid()) +
                                                  "_" + std::to_string(counter++) + ".bin");
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  }
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pe_test
