#include "model/text_column.h"

#include <limits>

Status TextColumn::Append(std::string_view text) {
  constexpr std::size_t kLimit = std::numeric_limits<std::uint32_t>::max();
  if (text.size() > kLimit - bytes_.size()) return Status::Fail("more than 4 GiB of names");
  bytes_.append(text);
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  return Status::Ok();
}
