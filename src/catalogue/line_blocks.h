#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "catalogue/byte_source.h"
#include "catalogue/line_reader.h"

// A block of whole lines, read straight into its own buffer so that the
// lines of a large file can be handed to several threads at once.
struct LineBlock {
  std::unique_ptr<char[]> bytes;
  std::size_t begin = 0;  // the lines start here; before it, `droppedLines` lines left out
  std::size_t size = 0;
  std::size_t capacity = 0;
  std::uint64_t droppedLines = 0;
  std::string_view Text() const { return {bytes.get() + begin, size - begin}; }
};

// Cuts a byte stream into blocks of about `blockBytes`, each ending at a line
// end, holding at most one block and one line of memory whatever the input:
// a line longer than LineReader::kMaxLineBytes keeps only its first
// kMaxLineBytes + 1 bytes (enough to tell that it was too long), the rest up
// to its end is dropped.
// Lines keep their count: every line of the stream is in exactly one block.
class LineBlockCutter {
 public:
  // The smallest block: the longest line kept whole, and its end. (Blocks
  // of megabytes read a large file best; small ones are for tests.)
  static constexpr std::size_t kMinBlockBytes = LineReader::kMaxLineBytes + 2;

  // The first `skipLines` lines of the stream (a header) are left out of
  // the blocks' text, but counted in their droppedLines.
  LineBlockCutter(ByteSource& source, std::size_t blockBytes, std::uint64_t skipLines = 0);

  // The next block: lines each ending in a line end ("\n", "\r\n" or "\r",
  // never split), the last line of the stream
  // perhaps without one. False once the stream is over.
  bool Next(LineBlock& block);

 private:
  ByteSource& source_;
  bool Done(LineBlock& block, std::size_t size);

  std::size_t blockBytes_;
  std::uint64_t skipLines_;
  std::vector<char> carry_;  // the start of a line the last block could not end
  bool atEnd_ = false;
  bool dropping_ = false;  // inside the rest of an over-long line
};
