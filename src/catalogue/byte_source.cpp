#include "catalogue/byte_source.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

std::size_t MemorySource::Read(char* buffer, std::size_t capacity) {
  const std::size_t n = std::min(capacity, bytes_.size() - offset_);
  std::memcpy(buffer, bytes_.data() + offset_, n);
  offset_ += n;
  return n;
}

FileSource::FileSource(const std::string& path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) {
    error_ = std::strerror(errno);
    return;
  }
  if (std::fseek(file_, 0, SEEK_END) == 0) {
    const long end = std::ftell(file_);
    if (end > 0) size_ = static_cast<std::uint64_t>(end);
  }
  std::rewind(file_);
}

FileSource::~FileSource() {
  if (file_ != nullptr) std::fclose(file_);
}

std::size_t FileSource::Read(char* buffer, std::size_t capacity) {
  if (file_ == nullptr || !error_.empty()) return 0;
  const std::size_t n = std::fread(buffer, 1, capacity, file_);
  consumed_ += n;
  if (n < capacity && std::ferror(file_)) error_ = std::strerror(errno);
  return n;
}

// zlib's state and the packed bytes waiting for it.
struct InflateSource::Stream {
  z_stream z{};
  std::vector<unsigned char> input = std::vector<unsigned char>(1 << 16);
  bool inMember = false;  // a member has begun and not yet ended
  bool ended = false;
};

InflateSource::InflateSource(std::unique_ptr<ByteSource> packed)
    : packed_(std::move(packed)), stream_(std::make_unique<Stream>()) {
  // 15 + 16: a gzip wrapper, the largest window.
  if (inflateInit2(&stream_->z, 15 + 16) != Z_OK) {
    error_ = "the decompressor could not start";
    stream_->ended = true;
  }
}

InflateSource::~InflateSource() { inflateEnd(&stream_->z); }

std::size_t InflateSource::Read(char* buffer, std::size_t capacity) {
  Stream& s = *stream_;
  if (s.ended || capacity == 0) return 0;
  s.z.next_out = reinterpret_cast<unsigned char*>(buffer);
  s.z.avail_out = static_cast<uInt>(std::min<std::size_t>(capacity, 1u << 30));
  const uInt wanted = s.z.avail_out;
  while (s.z.avail_out == wanted) {
    if (s.z.avail_in == 0) {
      const std::size_t n = packed_->Read(reinterpret_cast<char*>(s.input.data()), s.input.size());
      if (n == 0) {
        s.ended = true;
        if (!packed_->Error().empty()) {
          error_ = packed_->Error();
        } else if (s.inMember) {
          error_ = "the gzip stream ends before its end (the file is truncated)";
        }
        break;
      }
      s.z.next_in = s.input.data();
      s.z.avail_in = static_cast<uInt>(n);
    }
    s.inMember = true;
    const int status = inflate(&s.z, Z_NO_FLUSH);
    if (status == Z_STREAM_END) {
      // Another member may follow, as `cat a.gz b.gz` makes.
      s.inMember = false;
      inflateReset(&s.z);
    } else if (status != Z_OK && status != Z_BUF_ERROR) {
      error_ = "the gzip stream is damaged";
      s.ended = true;
      break;
    }
  }
  return wanted - s.z.avail_out;
}

bool LooksGzipped(std::string_view firstBytes) {
  return firstBytes.size() >= 2 && static_cast<unsigned char>(firstBytes[0]) == 0x1f &&
         static_cast<unsigned char>(firstBytes[1]) == 0x8b;
}

std::size_t PeekedSource::Read(char* buffer, std::size_t capacity) {
  if (offset_ < head_.size()) {
    const std::size_t n = std::min(capacity, head_.size() - offset_);
    std::memcpy(buffer, head_.data() + offset_, n);
    offset_ += n;
    return n;
  }
  return rest_->Read(buffer, capacity);
}

std::string ReadUpTo(ByteSource& source, std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const std::size_t n = source.Read(bytes.data() + got, count - got);
    if (n == 0) break;
    got += n;
  }
  bytes.resize(got);
  return bytes;
}

std::unique_ptr<ByteSource> Uncompressed(std::unique_ptr<ByteSource> source) {
  std::string magic = ReadUpTo(*source, 2);
  const bool gzipped = LooksGzipped(magic);
  auto peeked = std::make_unique<PeekedSource>(std::move(magic), std::move(source));
  if (!gzipped) return peeked;
  return std::make_unique<InflateSource>(std::move(peeked));
}
