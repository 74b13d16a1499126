#include "catalogue/line_blocks.h"

#include <algorithm>
#include <cstring>


LineBlockCutter::LineBlockCutter(ByteSource& source, std::size_t blockBytes, std::uint64_t skipLines)
    : source_(source), blockBytes_(std::max(blockBytes, kMinBlockBytes)), skipLines_(skipLines) {}

bool LineBlockCutter::Done(LineBlock& block, std::size_t size) {
  block.size = size;
  block.begin = 0;
  block.droppedLines = 0;
  const char* bytes = block.bytes.get();
  for (; skipLines_ > 0 && block.begin < size; --skipLines_) {
    const char* end = FindLineEnd(bytes + block.begin, bytes + size);
    block.begin = end ? static_cast<std::size_t>(AfterLineEnd(end, bytes + size) - bytes) : size;
    ++block.droppedLines;
  }
  return size > 0;
}

bool LineBlockCutter::Next(LineBlock& block) {
  // One byte more than a block: the '\n' of a "\r\n" that the block's end splits.
  if (block.capacity < blockBytes_ + 1) {
    block.bytes = std::make_unique_for_overwrite<char[]>(blockBytes_ + 1);
    block.capacity = blockBytes_ + 1;
  }
  char* const bytes = block.bytes.get();
  std::size_t size = carry_.size();
  if (size > 0) std::memcpy(bytes, carry_.data(), size);
  carry_.clear();
  for (;;) {
    while (size < blockBytes_ && !atEnd_) {
      const std::size_t n = source_.Read(bytes + size, blockBytes_ - size);
      if (n == 0) {
        atEnd_ = true;
      } else if (dropping_) {
        // The rest of an over-long line goes, up to its end.
        const char* end = FindLineEnd(bytes + size, bytes + size + n);
        if (end == nullptr) continue;
        dropping_ = false;
        const std::size_t kept = static_cast<std::size_t>(bytes + size + n - end);
        std::memmove(bytes + size, end, kept);
        size += kept;
      } else {
        size += n;
      }
    }
    if (atEnd_) return Done(block, size);
    if (bytes[size - 1] == '\r') {
      // Whether a '\n' follows decides where this line end stops.
      char next = 0;
      if (source_.Read(&next, 1) == 0) return atEnd_ = true, Done(block, size);
      if (next == '\n') {
        bytes[size] = next;
        return Done(block, size + 1);
      }
      carry_.assign(1, next);
      return Done(block, size);
    }
    const char* last = FindLastLineEnd(bytes, bytes + size);
    if (last != nullptr) {
      carry_.assign(last + 1, static_cast<const char*>(bytes + size));
      return Done(block, static_cast<std::size_t>(last + 1 - bytes));
    }
    // A whole block without a line end: one line far too long. Its head
    // stays, the rest is dropped while reading on.
    size = LineReader::kMaxLineBytes + 1;
    dropping_ = true;
  }
}
