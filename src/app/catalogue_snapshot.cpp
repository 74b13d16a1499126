#include "app/catalogue_snapshot.h"

#include "catalogue/catalogue_text.h"
#include "catalogue/check_list.h"
#include "catalogue/load_catalogue.h"

namespace {

// Records what the loader puts into the object list.
class NameList final : public CheckList {
 public:
  explicit NameList(CatalogueSnapshot& out) : out_(out) {}
  void Clear() override {
    out_.names.clear();
    out_.defaultTicks.clear();
  }
  void Append(std::string_view name) override {
    out_.names.emplace_back(name);
    out_.defaultTicks.push_back(false);
  }
  void SetChecked(int index, bool checked) override {
    if (index >= 0 && static_cast<std::size_t>(index) < out_.defaultTicks.size()) {
      out_.defaultTicks[static_cast<std::size_t>(index)] = checked;
    }
  }
  int Count() const override { return static_cast<int>(out_.names.size()); }

 private:
  CatalogueSnapshot& out_;
};

}  // namespace

CatalogueSnapshot LoadBuiltInCatalogue() {
  CatalogueSnapshot snapshot;
  NameList list(snapshot);
  LoadCatalogue(CatalogueText(), list, snapshot.FarrBahnDat, snapshot.FarrChecked);
  return snapshot;
}
