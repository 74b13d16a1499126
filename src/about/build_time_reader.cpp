#include "about/build_time_reader.h"

#include <array>
#include <cstddef>
#include <fstream>
#include <new>
#include <optional>
#include <vector>

#include "about/dos_date_time.h"

namespace {

// Sizes and offsets of the PE/COFF structures, in bytes.
constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kDosMagicOffset = 0;
constexpr std::size_t kDosLfanewOffset = 60;
// Signature (4), file header (20) and the first 224 bytes of the optional header.
constexpr std::size_t kNtHeadersSize = 248;
constexpr std::size_t kSignatureOffset = 0;
constexpr std::size_t kNumberOfSectionsOffset = 6;
constexpr std::size_t kTimeDateStampOffset = 8;
constexpr std::size_t kSizeOfOptionalHeaderOffset = 20;
constexpr std::size_t kOptionalMagicOffset = 24;
constexpr std::size_t kResourceRvaOffset = 136;  // data directory entry 2
constexpr std::size_t kResourceSizeOffset = 140;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::size_t kSectionVirtualAddressOffset = 12;
constexpr std::size_t kSectionSizeOfRawDataOffset = 16;
constexpr std::size_t kSectionPointerToRawDataOffset = 20;
constexpr std::size_t kResourceDirectorySize = 16;
constexpr std::size_t kResourceTimeDateStampOffset = 4;

constexpr std::uint16_t kDosMagic = 0x5A4D;         // "MZ"
constexpr std::uint32_t kPeSignature = 0x00004550;  // "PE\0\0"
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kMinSizeOfOptionalHeader = 224;
// A stamp some linkers write instead of the link time (1992-06-19 22:22:17).
constexpr std::uint32_t kFixedLinkerStamp = 0x2A425E19;
// File time (100 ns since 1601-01-01) of 1970-01-01 00:00:00.
constexpr std::uint64_t kUnixEpochFileTime = 116444736000000000u;
constexpr std::uint64_t kFileTimeUnitsPerSecond = 10000000u;

// Little-endian fields assembled byte by byte: the buffers hold plain chars
// at any alignment.
std::uint32_t Byte(const char* bytes, std::size_t offset) {
  return static_cast<unsigned char>(bytes[offset]);
}

std::uint16_t Le16(const char* bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(Byte(bytes, offset) | (Byte(bytes, offset + 1) << 8));
}

std::uint32_t Le32(const char* bytes, std::size_t offset) {
  return Byte(bytes, offset) | (Byte(bytes, offset + 1) << 8) | (Byte(bytes, offset + 2) << 16) |
         (Byte(bytes, offset + 3) << 24);
}

// Stands in for the operating system's file calls: a read counts only when
// it delivers every byte asked for, and a seek fails when it would land
// before the start or past the end of the file.
class PeFile {
 public:
  explicit PeFile(std::istream& stream) : stream_(stream) {
    stream_.clear();
    stream_.seekg(0, std::ios::end);
    size_ = stream_.tellg();
    stream_.seekg(0, std::ios::beg);
    opened_ = size_ >= 0 && stream_.good();
  }

  bool Opened() const { return opened_; }

  bool Read(char* buffer, std::size_t count) {
    stream_.read(buffer, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(stream_.gcount()) == count;
  }

  bool SeekFromStart(std::int64_t offset) { return SeekTo(offset); }

  bool SeekFromCurrent(std::int64_t distance) {
    stream_.clear();  // an earlier short read must not block the seek
    const std::streamoff current = stream_.tellg();
    if (current < 0) {
      return false;
    }
    return SeekTo(static_cast<std::int64_t>(current) + distance);
  }

 private:
  bool SeekTo(std::int64_t offset) {
    if (offset < 0 || offset > static_cast<std::int64_t>(size_)) {
      return false;
    }
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    return !stream_.fail();
  }

  std::istream& stream_;
  std::streamoff size_ = -1;
  bool opened_ = false;
};

using NtHeaders = std::array<char, kNtHeadersSize>;

// Finds and reads the NT headers; nothing when the file is not a PE file.
std::optional<NtHeaders> ReadNtHeaders(PeFile& file) {
  std::array<char, kDosHeaderSize> dos{};
  std::int64_t ntOffset = 0;
  if (file.Read(dos.data(), dos.size()) && Le16(dos.data(), kDosMagicOffset) == kDosMagic) {
    // e_lfanew is signed: a negative value makes the seek below fail.
    ntOffset = static_cast<std::int32_t>(Le32(dos.data(), kDosLfanewOffset));
  }
  if (!file.SeekFromStart(ntOffset)) {
    return std::nullopt;
  }
  NtHeaders nt{};
  if (!file.Read(nt.data(), nt.size()) || Le32(nt.data(), kSignatureOffset) != kPeSignature) {
    return std::nullopt;
  }
  return nt;
}

// Everything after the header stamp: the resource directory's MS-DOS date
// and time as seconds since 1970, or nothing when the route fails.
std::optional<std::uint32_t> ReadResourceTime(PeFile& file, const NtHeaders& nt) {
  const std::uint16_t sizeOfOptionalHeader = Le16(nt.data(), kSizeOfOptionalHeaderOffset);
  if (sizeOfOptionalHeader < kMinSizeOfOptionalHeader ||
      Le16(nt.data(), kOptionalMagicOffset) != kPe32Magic) {
    return std::nullopt;
  }

  const std::size_t sectionCount = Le16(nt.data(), kNumberOfSectionsOffset);
  std::vector<char> sections;
  try {
    sections.resize(sectionCount * kSectionHeaderSize);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }

  // Optional-header bytes beyond the 224 already read lie before the section table.
  if (!file.SeekFromCurrent(static_cast<std::int64_t>(sizeOfOptionalHeader) -
                            kMinSizeOfOptionalHeader)) {
    return std::nullopt;
  }
  if (!file.Read(sections.data(), sections.size())) {
    return std::nullopt;
  }

  const std::uint32_t rva = Le32(nt.data(), kResourceRvaOffset);
  const std::uint32_t size = Le32(nt.data(), kResourceSizeOffset);
  // All of this is unsigned 32-bit arithmetic that wraps, as the loader's own does.
  std::uint32_t fileOffset = 0;
  bool found = false;
  for (std::size_t i = 0; i < sectionCount && !found; ++i) {
    const char* header = sections.data() + i * kSectionHeaderSize;
    const std::uint32_t virtualAddress = Le32(header, kSectionVirtualAddressOffset);
    const std::uint32_t sizeOfRawData = Le32(header, kSectionSizeOfRawDataOffset);
    const std::uint32_t pointerToRawData = Le32(header, kSectionPointerToRawDataOffset);
    if (virtualAddress <= rva && static_cast<std::uint32_t>(virtualAddress + sizeOfRawData) >=
                                     static_cast<std::uint32_t>(rva + size)) {
      fileOffset = static_cast<std::uint32_t>(pointerToRawData -
                                              static_cast<std::uint32_t>(virtualAddress - rva));
      found = true;
    }
  }
  if (!found || fileOffset == 0) {
    return std::nullopt;
  }

  if (!file.SeekFromStart(fileOffset)) {
    return std::nullopt;
  }
  std::array<char, kResourceDirectorySize> directory{};
  if (!file.Read(directory.data(), directory.size())) {
    return std::nullopt;
  }

  const std::uint32_t stamp = Le32(directory.data(), kResourceTimeDateStampOffset);
  std::uint64_t fileTime = 0;
  if (!DosDateTimeToFileTime(static_cast<std::uint16_t>(stamp >> 16),
                             static_cast<std::uint16_t>(stamp & 0xFFFFu), fileTime)) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>((fileTime - kUnixEpochFileTime) / kFileTimeUnitsPerSecond);
}

// Leaves the build time in result, which holds the header stamp as soon as
// it is known so that any later failure keeps it.
void ReadBuildTimeInto(std::istream& stream, std::uint32_t& result) {
  PeFile file(stream);
  if (!file.Opened()) {
    return;
  }
  const std::optional<NtHeaders> nt = ReadNtHeaders(file);
  if (!nt) {
    return;
  }
  result = Le32(nt->data(), kTimeDateStampOffset);
  if (result != kFixedLinkerStamp) {
    return;
  }
  if (const std::optional<std::uint32_t> resourceTime = ReadResourceTime(file, *nt)) {
    result = *resourceTime;
  }
}

}  // namespace

std::uint32_t ReadBuildTime(std::istream& file) {
  std::uint32_t result = 0;
  try {
    ReadBuildTimeInto(file, result);
  } catch (const std::ios_base::failure&) {
    // Only a stream with exceptions enabled gets here: a failed read or
    // seek, reported the other way, ends the read as any failure does.
  }
  return result;
}

std::uint32_t ReadBuildTime(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    return 0;
  }
  return ReadBuildTime(file);
}

bool IsPeFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream.is_open()) {
    return false;
  }
  PeFile file(stream);
  return file.Opened() && ReadNtHeaders(file).has_value();
}
