#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// A stream of bytes read in chunks: a file, a gzip stream inflated on the
// fly, or text already in memory (tests and fuzzing). Failure is sticky and
// carries a message for the user.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `capacity` bytes into `buffer`; 0 at the end or on failure.
  virtual std::size_t Read(char* buffer, std::size_t capacity) = 0;
  // Empty while all is well; why reading stopped otherwise.
  virtual const std::string& Error() const = 0;
  // Bytes taken from the underlying file so far, for a progress bar.
  virtual std::uint64_t ConsumedBytes() const = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Read(char* buffer, std::size_t capacity) override;
  const std::string& Error() const override { return error_; }
  std::uint64_t ConsumedBytes() const override { return offset_; }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
  std::string error_;
};

class FileSource final : public ByteSource {
 public:
  // Error() says so when the file cannot be opened.
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t Read(char* buffer, std::size_t capacity) override;
  const std::string& Error() const override { return error_; }
  std::uint64_t ConsumedBytes() const override { return consumed_; }
  std::uint64_t SizeBytes() const { return size_; }

 private:
  std::FILE* file_ = nullptr;
  std::uint64_t consumed_ = 0;
  std::uint64_t size_ = 0;
  std::string error_;
};

// The bytes of one or more concatenated gzip members read from `packed`.
// A stream that stops before its end, or a damaged one, is an error.
class InflateSource final : public ByteSource {
 public:
  explicit InflateSource(std::unique_ptr<ByteSource> packed);
  ~InflateSource() override;
  InflateSource(const InflateSource&) = delete;
  InflateSource& operator=(const InflateSource&) = delete;
  std::size_t Read(char* buffer, std::size_t capacity) override;
  const std::string& Error() const override { return error_; }
  std::uint64_t ConsumedBytes() const override { return packed_->ConsumedBytes(); }

 private:
  struct Stream;
  std::unique_ptr<ByteSource> packed_;
  std::unique_ptr<Stream> stream_;
  std::string error_;
};

// The bytes already peeked at, then the rest of the source.
class PeekedSource final : public ByteSource {
 public:
  PeekedSource(std::string head, std::unique_ptr<ByteSource> rest)
      : head_(std::move(head)), rest_(std::move(rest)) {}
  std::size_t Read(char* buffer, std::size_t capacity) override;
  const std::string& Error() const override { return rest_->Error(); }
  std::uint64_t ConsumedBytes() const override { return rest_->ConsumedBytes(); }

 private:
  std::string head_;
  std::size_t offset_ = 0;
  std::unique_ptr<ByteSource> rest_;
};

// Up to `count` bytes, fewer only at the end of the source.
std::string ReadUpTo(ByteSource& source, std::size_t count);

// True when the bytes begin with the gzip magic number.
bool LooksGzipped(std::string_view firstBytes);

// `source` as it is, or inflated when it starts as a gzip stream.
std::unique_ptr<ByteSource> Uncompressed(std::unique_ptr<ByteSource> source);
