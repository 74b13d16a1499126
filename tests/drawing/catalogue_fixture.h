#pragma once

#include <string>
#include <vector>

#include "catalogue/catalogue_text.h"
#include "catalogue/load_catalogue.h"

// The built-in catalogue loaded into plain vectors, as the window holds it.
struct LoadedCatalogue final : CheckList {
  std::vector<std::string> names;
  std::vector<bool> ticks;
  std::vector<tBahnDat> FarrBahnDat;
  std::vector<std::int32_t> FarrChecked;

  LoadedCatalogue() { LoadCatalogue(CatalogueText(), *this, FarrBahnDat, FarrChecked); }

  void Clear() override {
    names.clear();
    ticks.clear();
  }
  void Append(std::string_view name) override {
    names.emplace_back(name);
    ticks.push_back(false);
  }
  void SetChecked(int index, bool checked) override {
    ticks.at(static_cast<std::size_t>(index)) = checked;
  }
  int Count() const override { return static_cast<int>(names.size()); }

  void TickOnly(std::initializer_list<int> indices) {
    ticks.assign(names.size(), false);
    for (int i : indices) ticks.at(static_cast<std::size_t>(i)) = true;
  }
};
