#include "model/loaded_bodies.h"

#include <algorithm>
#include <optional>

#include "catalogue/orbit_fields.h"
#include "model/name_matching.h"

namespace {

// "(1) Ceres" without its number: "Ceres"; other names as they are.
std::string_view WithoutNumber(std::string_view name) {
  if (name.empty() || name.front() != '(') return name;
  const std::size_t close = name.find(") ");
  if (close == std::string_view::npos) return name;
  return TrimBlanks(name.substr(close + 2));
}

}  // namespace

ConicElements ConicOf(const OrbitRow& row) {
  return {row.perihelionDistanceAu, row.eccentricity, row.inclinationDeg, row.nodeDeg,
          row.argPerihelionDeg,     row.referenceJd,  row.meanAnomalyDeg};
}

LoadedBody LoadedBodyOf(const OrbitRow& row, std::uint64_t ordinal) {
  const double epochJd = row.epochJd != 0 ? row.epochJd : row.referenceJd;
  const MagnitudeLaw law = row.kind == OrbitRowKind::Comet ? CometLaw(row.cometM1, row.cometK1)
                                                           : AsteroidLaw(row.absoluteMagnitude, row.slopeG);
  return {row.name,  row.designation, row.kind, ConicOf(row), epochJd, {row.nonGravA1, row.nonGravA2, row.nonGravA3},
          row.mpcOrbitType, ordinal, law};
}

std::string_view LoadedLabel(std::string_view name) {
  if (!name.empty() && name.front() == '(') {
    const std::size_t close = name.find(") ");
    if (close != std::string_view::npos && close + 2 < name.size()) return name.substr(close + 2);
  }
  return name;
}

BodyRow LoadedBodyRow(const LoadedBody& body) {
  BodyRow row;
  row.name = body.name;
  row.english = body.name;
  row.designation = body.designation;
  row.label = LoadedLabel(body.name);
  row.kind = LoadedKind(body);
  row.theory = Theory::Conic;
  row.tickedAtStart = true;
  row.conic = body.orbit;
  row.epochJd = body.epochJd;
  row.nonGravitational = body.nonGravitational;
  row.magnitudeLaw = body.magnitudeLaw;
  return row;
}

std::size_t AddLoadedBodies(BodySet& set, std::span<const LoadedBody> bodies) {
  std::size_t added = 0;
  for (const LoadedBody& body : bodies) {
    if (set.IndexOfDesignation(body.designation)) continue;
    if (!set.Add(LoadedBodyRow(body))) break;
    ++added;
  }
  return added;
}

HelioPosition LoadedBodyPosition(const LoadedBody& body, double jd) { return ConicPosition(body.orbit, jd); }

bool NamesBody(std::string_view typed, std::string_view name, std::string_view designation) {
  const std::string wanted = FoldedName(typed);
  if (wanted.empty()) return false;
  if (wanted == FoldedName(name) || wanted == FoldedName(designation) || wanted == FoldedName(WithoutNumber(name))) return true;
  for (const std::string_view own : OwnNameSpellings(name, designation)) {
    if (wanted == FoldedName(own)) return true;
  }
  return false;
}

std::string_view LoadedFileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Status ForEachLoadedBody(std::span<const std::string> paths, const std::function<void(const LoadedBody&)>& each,
                         std::vector<LoadedFileReport>* reports, const LoadedSkipSink& skipped,
                         const std::function<bool()>& goOn) {
  // Designations repeated across files are dropped like those within one.
  RowCollector acrossFiles([](const OrbitRow&) {});
  std::uint64_t ordinal = 0;
  OrbitReadProgress progress;
  if (goOn) progress = [&](std::uint64_t) { return goOn(); };
  for (const std::string& path : paths) {
    const std::string_view fileName = LoadedFileName(path);
    OrbitSkipSink skipSink;
    if (skipped) skipSink = [&](const SkippedRow& row) { skipped(fileName, row); };
    OrbitFileReport report = ReadOrbitFile(
        path,
        [&](const OrbitRow& row) {
          const std::uint64_t before = acrossFiles.Rows();
          acrossFiles.Accept(row);
          if (acrossFiles.Rows() == before) return;
          each(LoadedBodyOf(row, ordinal++));
        },
        progress, skipSink);
    if (report.cancelled) return Status::Ok();
    std::string error = report.error.empty() ? std::string() : std::string(fileName) + ": " + report.error;
    if (reports != nullptr) reports->push_back({std::string(fileName), std::move(report)});
    if (!error.empty()) return Status::Fail(std::move(error));
  }
  return Status::Ok();
}

LoadedNameFinder::LoadedNameFinder(std::span<const std::string> typedNames) {
  for (const std::string& typed : typedNames) {
    Wanted w;
    w.typed = typed;
    w.folded = FoldedName(typed);
    w.limit = SuggestionLimit(w.folded);
    wanted_.push_back(std::move(w));
  }
}

void LoadedNameFinder::Offer(const LoadedBody& body) {
  for (Wanted& w : wanted_) {
    if (w.found) continue;
    if (NamesBody(w.typed, body.name, body.designation)) {
      w.found = body;
      w.near.clear();
      continue;
    }
    // The spellings near a name not found yet, for suggestions should it
    // stay unknown: the files are not read again for them. A spelling whose
    // length alone differs by more than the limit is passed over unread.
    std::vector<std::string_view> spellings = OwnNameSpellings(body.name, body.designation);
    spellings.insert(spellings.end(), {body.name, LoadedLabel(body.name), body.designation});
    for (const std::string_view spelling : spellings) {
      const std::size_t length = spelling.size(), typedLength = w.folded.size();
      const bool ascii = std::all_of(spelling.begin(), spelling.end(),
                                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
      if (ascii && (length > typedLength + w.limit || length + w.limit < typedLength)) continue;
      const std::size_t edits = EditDistance(w.folded, FoldedName(spelling));
      if (edits > w.limit) continue;
      if (w.near.size() == kMostNear && edits >= w.near.back().first) continue;
      if (w.near.size() == kMostNear) w.near.pop_back();
      w.near.push_back({edits, {std::string(spelling), body.name}});
      std::stable_sort(w.near.begin(), w.near.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
    }
  }
}

void LoadedNameFinder::OfferSkipped(std::string_view fileName, const SkippedRow& row) {
  for (Wanted& w : wanted_) {
    if (w.found || !w.skippedAs.empty() || (row.name.empty() && row.designation.empty())) continue;
    if (NamesBody(w.typed, row.name, row.designation)) {
      w.skippedAs = std::string(fileName) + ", line " + std::to_string(row.line) + ": " + row.reason;
    }
  }
}

LoadedSelection LoadedNameFinder::Result() const {
  LoadedSelection selection;
  for (std::size_t k = 0; k < wanted_.size(); ++k) {
    const Wanted& w = wanted_[k];
    if (w.found) {
      selection.bodies.push_back(*w.found);
      continue;
    }
    selection.bodies.clear();
    selection.unknownName = k;
    if (!w.skippedAs.empty()) {
      selection.error = "'" + w.typed + "' is on a row that was skipped (" + w.skippedAs + ")";
      selection.onSkippedRow = true;
    } else {
      selection.error = "'" + w.typed + "' is neither a built-in object nor a body of the orbit files";
      for (const auto& near : w.near) selection.nearSpellings.push_back(near.second);
    }
    return selection;
  }
  return selection;
}

LoadedSelection SelectLoadedBodies(std::span<const std::string> paths,
                                   std::span<const std::string> typedNames) {
  LoadedNameFinder finder(typedNames);
  const Status read = ForEachLoadedBody(
      paths, [&](const LoadedBody& body) { finder.Offer(body); }, nullptr,
      [&](std::string_view fileName, const SkippedRow& row) { finder.OfferSkipped(fileName, row); });
  if (!read) {
    LoadedSelection selection;
    selection.error = read.Reason();
    return selection;
  }
  return finder.Result();
}
