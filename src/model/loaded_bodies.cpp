#include "model/loaded_bodies.h"

#include <optional>

#include "catalogue/orbit_fields.h"

namespace {

// ASCII letters in lower case, blanks trimmed and each run made one.
std::string Folded(std::string_view text) {
  std::string folded;
  bool blank = false;
  for (const char c : TrimBlanks(text)) {
    if (c == ' ' || c == '\t') {
      blank = true;
      continue;
    }
    if (blank) folded += ' ';
    blank = false;
    folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

// "(1) Ceres" without its number: "Ceres"; other names as they are.
std::string_view WithoutNumber(std::string_view name) {
  if (name.empty() || name.front() != '(') return name;
  const std::size_t close = name.find(") ");
  if (close == std::string_view::npos) return name;
  return TrimBlanks(name.substr(close + 2));
}

std::string_view FileName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

}  // namespace

ConicElements ConicOf(const OrbitRow& row) {
  return {row.perihelionDistanceAu, row.eccentricity, row.inclinationDeg, row.nodeDeg,
          row.argPerihelionDeg,     row.referenceJd,  row.meanAnomalyDeg};
}

LoadedBody LoadedBodyOf(const OrbitRow& row, std::uint64_t ordinal) {
  return {row.name, row.designation, row.kind, ConicOf(row), row.mpcOrbitType, ordinal};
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
  return row;
}

std::size_t AddLoadedBodies(BodySet& set, std::span<const LoadedBody> bodies) {
  std::size_t added = 0;
  for (const LoadedBody& body : bodies) {
    if (set.IndexOfDesignation(body.designation)) continue;
    set.Add(LoadedBodyRow(body));
    ++added;
  }
  return added;
}

HelioPosition LoadedBodyPosition(const LoadedBody& body, double jd) { return ConicPosition(body.orbit, jd); }

bool NamesBody(std::string_view typed, std::string_view name, std::string_view designation) {
  const std::string wanted = Folded(typed);
  if (wanted.empty()) return false;
  return wanted == Folded(name) || wanted == Folded(designation) || wanted == Folded(WithoutNumber(name));
}

std::string ForEachLoadedBody(std::span<const std::string> paths,
                              const std::function<void(const LoadedBody&)>& each,
                              const std::function<bool()>& goOn) {
  // Designations repeated across files are dropped like those within one.
  RowCollector acrossFiles([](const OrbitRow&) {});
  std::uint64_t ordinal = 0;
  OrbitReadProgress progress;
  if (goOn) progress = [&](std::uint64_t) { return goOn(); };
  for (const std::string& path : paths) {
    const OrbitFileReport report = ReadOrbitFile(
        path,
        [&](const OrbitRow& row) {
          const std::uint64_t before = acrossFiles.Rows();
          acrossFiles.Accept(row);
          if (acrossFiles.Rows() == before) return;
          each(LoadedBodyOf(row, ordinal++));
        },
        progress);
    if (report.cancelled) return {};
    if (!report.error.empty()) return std::string(FileName(path)) + ": " + report.error;
  }
  return {};
}

LoadedSelection SelectLoadedBodies(std::span<const std::string> paths,
                                   std::span<const std::string> typedNames) {
  LoadedSelection selection;
  std::vector<std::optional<LoadedBody>> found(typedNames.size());
  selection.error = ForEachLoadedBody(paths, [&](const LoadedBody& body) {
    for (std::size_t k = 0; k < typedNames.size(); ++k) {
      if (!found[k] && NamesBody(typedNames[k], body.name, body.designation)) found[k] = body;
    }
  });
  if (!selection.error.empty()) return selection;
  for (std::size_t k = 0; k < typedNames.size(); ++k) {
    if (!found[k]) {
      selection.error = "'" + typedNames[k] + "' is neither a built-in object nor a body of the orbit files";
      selection.unknownName = k;
      return selection;
    }
    selection.bodies.push_back(std::move(*found[k]));
  }
  return selection;
}
