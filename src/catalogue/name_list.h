#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/check_list.h"

// A check list held in plain vectors: what the loader puts into the object
// list, for code without a list widget (headless commands, tests, fuzzers).
class NameList final : public CheckList {
 public:
  std::vector<std::string> names;
  std::vector<bool> ticks;
  int refusedTicks = 0;  // SetChecked calls for an index with no item

  void Clear() override {
    names.clear();
    ticks.clear();
  }
  void Append(std::string_view name) override {
    names.emplace_back(name);
    ticks.push_back(false);
  }
  void SetChecked(int index, bool checked) override {
    if (index < 0 || static_cast<std::size_t>(index) >= ticks.size()) {
      ++refusedTicks;
      return;
    }
    ticks[static_cast<std::size_t>(index)] = checked;
  }
  int Count() const override { return static_cast<int>(names.size()); }
};
