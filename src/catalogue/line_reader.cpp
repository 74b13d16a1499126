#include "catalogue/line_reader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
}

const char* FindLineEnd(const char* begin, const char* end) {
  const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
  const char* stop = newline ? newline : end;
  // Old Mac files end their lines with a carriage return alone.
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(stop - begin)));
  return cr ? cr : newline;
}

const char* FindLastLineEnd(const char* begin, const char* end) {
  const auto* newline = static_cast<const char*>(memrchr(begin, '\n', static_cast<std::size_t>(end - begin)));
  const char* from = newline ? newline + 1 : begin;
  const auto* cr = static_cast<const char*>(memrchr(from, '\r', static_cast<std::size_t>(end - from)));
  return cr ? cr : newline;
}

const char* AfterLineEnd(const char* lineEnd, const char* end) {
  if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') return lineEnd + 2;
  return lineEnd + 1;
}

LineReader::LineReader(ByteSource& source) : source_(source), buffer_(kBufferBytes) {}

bool LineReader::Refill() {
  if (atEnd_) return false;
  begin_ = 0;
  end_ = source_.Read(buffer_.data(), buffer_.size());
  if (end_ == 0) atEnd_ = true;
  return end_ > 0;
}

bool LineReader::Next(std::string_view& line) {
  cut_ = false;
  ended_ = false;
  joined_.clear();
  bool any = false;  // some byte of this line has been seen
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      if (!any) return false;
      break;
    }
    if (afterCr_) {
      // The "\n" of a "\r\n" that the end of the last buffer split.
      afterCr_ = false;
      if (buffer_[begin_] == '\n' && ++begin_ == end_) continue;
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    const char* stop = buffer_.data() + end_;
    const char* lineEnd = FindLineEnd(start, stop);
    const std::size_t length = lineEnd ? static_cast<std::size_t>(lineEnd - start) : end_ - begin_;
    if (lineEnd != nullptr) {
      const char* after = AfterLineEnd(lineEnd, stop);
      afterCr_ = *lineEnd == '\r' && after == stop;
      begin_ = static_cast<std::size_t>(after - buffer_.data());
      ended_ = true;
      if (joined_.empty() && !cut_) {
        // The common case: the whole line lies in the buffer.
        line = std::string_view(start, std::min(length, kMaxLineBytes));
        cut_ = length > kMaxLineBytes;
        ++lineNumber_;
        return true;
      }
    } else {
      begin_ = end_;
    }
    const std::size_t room = kMaxLineBytes - std::min(joined_.size(), kMaxLineBytes);
    joined_.append(start, std::min(length, room));
    if (length > room) cut_ = true;
    if (lineEnd != nullptr) break;
  }
  ++lineNumber_;
  line = joined_;
  return true;
}
