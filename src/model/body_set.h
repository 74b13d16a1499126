#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/kepler_orbit.h"
#include "astro/perturbed_motion.h"
#include "astro/planet.h"
#include "catalogue/check_list.h"
#include "catalogue/orbit_elements.h"
#include "model/body_kind.h"
#include "model/magnitude_law.h"
#include "model/text_column.h"

// One body as it is added to a set: every field a column of the set.
struct BodyRow {
  std::string_view name;         // UTF-8, the name shown in the list (the catalogue's Russian)
  std::string_view english;      // the name astronomers use in English
  std::string_view designation;  // "1P/Halley", "1 Ceres"; empty for the planets
  std::string_view label;        // drawn under the marker
  BodyKind kind = BodyKind::Asteroid;
  Theory theory = Theory::Elements;
  Planet planet = Planet::Mercury;  // for Theory::Planet
  bool tickedAtStart = false;
  // The orbit of the built-in theory: a focal ellipse in the ecliptic plane.
  OrbitElements catalogueOrbit;
  // Osculating elements for two-body motion (Theory::Elements), with their
  // epoch; `elementsApproximate` when no published elements stand behind
  // them, so that every place from them is approximate.
  KeplerElements elements;
  double epochJd = 0;
  bool elementsApproximate = false;
  // The orbit of a body from an orbit file (Theory::Conic), any eccentricity,
  // osculating at epochJd.
  ConicElements conic;
  // A comet's outgassing where its file gives it (true positions only).
  NonGravitational nonGravitational;
  // How bright a comet or asteroid looks, where its source says.
  MagnitudeLaw magnitudeLaw;
};

// Bodies stored by columns: the same type holds the 36 built-in objects or a
// million loaded from a file, with no heap object per body. Index i of every
// column is body i; indices are what the lists, the ticks and the drawn
// markers refer to.
//
// To add a column: add the vector here, fill it in Add, give it an
// accessor. To add bodies from a new source: make BodyRows and Add them
// (see model/built_in_bodies.cpp).
class BodySet {
 public:
  void Reserve(std::size_t bodies, std::size_t textBytes);
  // Appends the row; gives its index. Fails, adding nothing, once the
  // set's texts would pass 4 GiB.
  Result<std::size_t> Add(const BodyRow& row);
  std::size_t Size() const { return kinds_.size(); }
  bool Contains(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < Size();
  }

  std::string_view Name(std::size_t i) const { return names_[i]; }
  std::string_view English(std::size_t i) const { return english_[i]; }
  std::string_view Designation(std::size_t i) const { return designations_[i]; }
  std::string_view Label(std::size_t i) const { return labels_[i]; }
  BodyKind Kind(std::size_t i) const { return kinds_[i]; }
  Theory TheoryOf(std::size_t i) const { return theories_[i]; }
  Planet PlanetOf(std::size_t i) const { return planets_[i]; }
  bool TickedAtStart(std::size_t i) const { return ticked_[i] != 0; }
  const OrbitElements& CatalogueOrbit(std::size_t i) const { return catalogueOrbits_[i]; }
  const KeplerElements& Elements(std::size_t i) const { return elements_[i]; }
  double EpochJd(std::size_t i) const { return epochs_[i]; }
  bool ElementsApproximate(std::size_t i) const { return elementsApproximate_[i] != 0; }
  const ConicElements& Conic(std::size_t i) const { return conics_[i]; }
  const NonGravitational& NonGravitationalOf(std::size_t i) const { return nonGravitational_[i]; }
  const MagnitudeLaw& MagnitudeLawOf(std::size_t i) const { return magnitudeLaws_[i]; }

  // Body i as a row (its texts are views into this set).
  BodyRow Row(std::size_t i) const;

  std::span<const BodyKind> Kinds() const { return kinds_; }
  std::span<const OrbitElements> CatalogueOrbits() const { return catalogueOrbits_; }

  // Replaces the labels (UTF-8, index = body index), e.g. by translated
  // ones; bodies beyond `labels` keep theirs. Fails, changing nothing, once
  // the labels would pass 4 GiB.
  Status SetLabels(std::span<const std::string> labels);

  // The names in order, as strings (for lists and messages).
  std::vector<std::string> Names() const;
  // The ticks a list starts with.
  std::vector<bool> StartTicks() const;
  // The index of the body with this designation (exactly as stored).
  std::optional<int> IndexOfDesignation(std::string_view designation) const;
  // The index of the body placed by the planetary theory of `planet`.
  std::optional<int> IndexOfPlanet(Planet planet) const;

 private:
  TextColumn names_;
  TextColumn english_;
  TextColumn designations_;
  TextColumn labels_;
  std::vector<BodyKind> kinds_;
  std::vector<Theory> theories_;
  std::vector<Planet> planets_;
  std::vector<std::uint8_t> ticked_;
  std::vector<OrbitElements> catalogueOrbits_;
  std::vector<KeplerElements> elements_;
  std::vector<double> epochs_;
  std::vector<std::uint8_t> elementsApproximate_;
  std::vector<ConicElements> conics_;
  std::vector<NonGravitational> nonGravitational_;
  std::vector<MagnitudeLaw> magnitudeLaws_;
};

// Fills a list with the bodies' names, ticked as at start; what was in it
// goes.
void FillCheckList(const BodySet& bodies, CheckList& list);
