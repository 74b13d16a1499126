#include "model/text_column.h"

#include <limits>
#include <stdexcept>

void TextColumn::Append(std::string_view text) {
  constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
  if (text.size() > kLimit - bytes_.size()) throw std::length_error("text column beyond 4 GiB");
  bytes_.append(text);
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}
