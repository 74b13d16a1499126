#include "catalogue/line_reader.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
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
  joined_.clear();
  bool any = false;  // some byte of this line has been seen
  for (;;) {
    if (begin_ == end_ && !Refill()) {
      if (!any) return false;
      break;
    }
    if (first_) {
      first_ = false;
      static constexpr char kBom[] = "\xEF\xBB\xBF";
      if (end_ - begin_ >= 3 && std::memcmp(buffer_.data() + begin_, kBom, 3) == 0) begin_ += 3;
      if (begin_ == end_) continue;
    }
    any = true;
    const char* start = buffer_.data() + begin_;
    const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : end_ - begin_;
    if (newline != nullptr && joined_.empty() && !cut_) {
      // The common case: the whole line lies in the buffer.
      begin_ += length + 1;
      line = std::string_view(start, std::min(length, kMaxLineBytes));
      cut_ = length > kMaxLineBytes;
      ++lineNumber_;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      return true;
    }
    const std::size_t room = kMaxLineBytes - std::min(joined_.size(), kMaxLineBytes);
    joined_.append(start, std::min(length, room));
    if (length > room) cut_ = true;
    begin_ += newline ? length + 1 : length;
    if (newline != nullptr) break;
  }
  ++lineNumber_;
  line = joined_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}
