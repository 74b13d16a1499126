#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/byte_source.h"

// The first line end ('\n' or '\r') in [begin, end), or nullptr.
const char* FindLineEnd(const char* begin, const char* end);
// The last line end in [begin, end), or nullptr.
const char* FindLastLineEnd(const char* begin, const char* end);
// Just after the line end at `lineEnd`: a "\r\n" is one line end.
const char* AfterLineEnd(const char* lineEnd, const char* end);

// Splits a byte stream into lines ("\n", "\r\n" or "\r") without ever
// holding more than one buffer and one line: a line longer than
// kMaxLineBytes is cut there and marked.
class LineReader {
 public:
  static constexpr std::size_t kMaxLineBytes = 4096;

  explicit LineReader(ByteSource& source);

  // The next line, without its end; false at the end of the stream. The
  // view stays valid until the next call.
  bool Next(std::string_view& line);
  std::uint64_t LineNumber() const { return lineNumber_; }  // 1 for the first line
  bool LastLineWasCut() const { return cut_; }
  // False for a last line that the stream ends without a line end.
  bool LastLineEnded() const { return ended_; }

 private:
  bool Refill();

  ByteSource& source_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
  bool cut_ = false;
  bool ended_ = false;
  bool afterCr_ = false;  // the last line ended in '\r' at the end of the buffer
  std::uint64_t lineNumber_ = 0;
  std::string joined_;  // a line that straddles two buffers
};
