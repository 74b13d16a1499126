#include "model/body_set.h"

void BodySet::Reserve(std::size_t bodies, std::size_t textBytes) {
  names_.Reserve(bodies, textBytes);
  english_.Reserve(bodies, textBytes);
  designations_.Reserve(bodies, textBytes);
  labels_.Reserve(bodies, textBytes);
  kinds_.reserve(bodies);
  theories_.reserve(bodies);
  planets_.reserve(bodies);
  ticked_.reserve(bodies);
  catalogueOrbits_.reserve(bodies);
  elements_.reserve(bodies);
  epochs_.reserve(bodies);
  elementsApproximate_.reserve(bodies);
  conics_.reserve(bodies);
  nonGravitational_.reserve(bodies);
  magnitudeLaws_.reserve(bodies);
}

Result<std::size_t> BodySet::Add(const BodyRow& row) {
  TextColumn* const columns[] = {&names_, &english_, &designations_, &labels_};
  const std::string_view texts[] = {row.name, row.english, row.designation, row.label};
  for (std::size_t k = 0; k < std::size(columns); ++k) {
    if (Status added = columns[k]->Append(texts[k]); !added) {
      // A row goes in whole or not at all: every column keeps one entry a body.
      while (k > 0) columns[--k]->RemoveLast();
      return Result<std::size_t>::Fail(added.Reason());
    }
  }
  kinds_.push_back(row.kind);
  theories_.push_back(row.theory);
  planets_.push_back(row.planet);
  ticked_.push_back(row.tickedAtStart ? 1 : 0);
  catalogueOrbits_.push_back(row.catalogueOrbit);
  elements_.push_back(row.elements);
  epochs_.push_back(row.epochJd);
  elementsApproximate_.push_back(row.elementsApproximate ? 1 : 0);
  conics_.push_back(row.conic);
  nonGravitational_.push_back(row.nonGravitational);
  magnitudeLaws_.push_back(row.magnitudeLaw);
  return Result<std::size_t>::Ok(kinds_.size() - 1);
}

BodyRow BodySet::Row(std::size_t i) const {
  BodyRow row;
  row.name = names_[i];
  row.english = english_[i];
  row.designation = designations_[i];
  row.label = labels_[i];
  row.kind = kinds_[i];
  row.theory = theories_[i];
  row.planet = planets_[i];
  row.tickedAtStart = ticked_[i] != 0;
  row.catalogueOrbit = catalogueOrbits_[i];
  row.elements = elements_[i];
  row.epochJd = epochs_[i];
  row.elementsApproximate = elementsApproximate_[i] != 0;
  row.conic = conics_[i];
  row.nonGravitational = nonGravitational_[i];
  row.magnitudeLaw = magnitudeLaws_[i];
  return row;
}

Status BodySet::SetLabels(std::span<const std::string> labels) {
  TextColumn replaced;
  replaced.Reserve(Size(), 0);
  for (std::size_t i = 0; i < Size(); ++i) {
    Status added = replaced.Append(i < labels.size() ? std::string_view(labels[i]) : labels_[i]);
    if (!added) return added;
  }
  labels_ = std::move(replaced);
  return Status::Ok();
}

std::vector<std::string> BodySet::Names() const {
  std::vector<std::string> names;
  names.reserve(Size());
  for (std::size_t i = 0; i < Size(); ++i) names.emplace_back(names_[i]);
  return names;
}

std::vector<bool> BodySet::StartTicks() const {
  std::vector<bool> ticks(Size());
  for (std::size_t i = 0; i < Size(); ++i) ticks[i] = ticked_[i] != 0;
  return ticks;
}

std::optional<int> BodySet::IndexOfDesignation(std::string_view designation) const {
  if (designation.empty()) return std::nullopt;
  for (std::size_t i = 0; i < Size(); ++i) {
    if (designations_[i] == designation) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> BodySet::IndexOfPlanet(Planet planet) const {
  for (std::size_t i = 0; i < Size(); ++i) {
    if (theories_[i] == Theory::Planet && planets_[i] == planet) return static_cast<int>(i);
  }
  return std::nullopt;
}

void FillCheckList(const BodySet& bodies, CheckList& list) {
  list.Clear();
  for (std::size_t i = 0; i < bodies.Size(); ++i) {
    list.Append(bodies.Name(i));
    if (bodies.TickedAtStart(i)) list.SetChecked(static_cast<int>(i), true);
  }
}
