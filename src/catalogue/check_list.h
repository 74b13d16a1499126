#pragma once

#include <string_view>

// What the catalogue loader needs of a list with tick boxes; the window's
// object list and the tests' fakes both implement it.
class CheckList {
 public:
  virtual ~CheckList() = default;
  virtual void Clear() = 0;                        // items and ticks
  virtual void Append(std::string_view name) = 0;  // UTF-8
  virtual void SetChecked(int index, bool checked) = 0;
  virtual int Count() const = 0;
};
