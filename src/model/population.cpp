#include "model/population.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "catalogue/large_memory.h"
#include "astro/conic_motion.h"
#include "astro/constants.h"
#include "astro/kepler_orbit.h"
#include "model/body_traits.h"

namespace {

constexpr double kGaussRadPerDay = kGaussianGravitation;
constexpr std::size_t kMaxText = 255;
// Why a body was not added: the name buffer's offsets are 32 bits.
constexpr const char* kNamesFull = "more than 4 GiB of names";

// The length of the longest prefix of `s`, at most kMaxText bytes, that does
// not cut a UTF-8 sequence.
std::size_t ClippedLength(std::string_view s) {
  if (s.size() <= kMaxText) return s.size();
  std::size_t n = kMaxText;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return n;
}

double WrapPi(double rad) {
  return rad - 2 * kPi * std::nearbyint(rad / (2 * kPi));
}

// Perihelion direction P and direction of motion at perihelion Q.
void Orientation(const OrbitRow& row, EclipticAu& p, EclipticAu& q) {
  const OrbitAxes axes = AxesOf(row.inclinationDeg, row.nodeDeg, row.argPerihelionDeg);
  p = {axes.p[0], axes.p[1], axes.p[2]};
  q = {axes.q[0], axes.q[1], axes.q[2]};
}

template <class T>
void Grow(std::vector<T>& v, std::size_t n, T fill) {
  v.resize(n, fill);
}

}  // namespace

void Population::Reserve(std::size_t bodies, std::size_t nameBytes) {
  const std::size_t n = (bodies + kPadding - 1) / kPadding * kPadding;
  for (auto* v : {&meanAnomaly_, &meanMotion_}) v->reserve(n);
  for (auto* v : {&px_, &py_, &pz_, &qx_, &qy_, &qz_, &eccentricity_}) v->reserve(n);
  for (auto* v : {&orbitClass_, &magnitude_, &firstYear_, &flags_, &nameLength_, &designationStart_, &designationLength_}) v->reserve(n);
  textStart_.reserve(n / kPadding);
  text_.reserve(nameBytes);
  for (auto* v : {&meanAnomaly_, &meanMotion_}) AdviseLargeBuffer(v->data(), v->capacity() * sizeof(double));
  for (auto* v : {&px_, &py_, &pz_, &qx_, &qy_, &qz_, &eccentricity_}) {
    AdviseLargeBuffer(v->data(), v->capacity() * sizeof(float));
  }
  for (auto* v : {&orbitClass_, &magnitude_, &firstYear_, &flags_, &nameLength_, &designationStart_, &designationLength_}) {
    AdviseLargeBuffer(v->data(), v->capacity());
  }
  AdviseLargeBuffer(textStart_.data(), textStart_.capacity() * sizeof(std::uint32_t));
  AdviseLargeBuffer(text_.data(), text_.capacity());
}

void Population::Clear() { *this = Population(); }

void Population::ShrinkToFit() {
  const std::size_t n = PaddedSize();
  for (auto* v : {&meanAnomaly_, &meanMotion_}) v->resize(n), v->shrink_to_fit();
  for (auto* v : {&px_, &py_, &pz_, &qx_, &qy_, &qz_, &eccentricity_}) v->resize(n), v->shrink_to_fit();
  for (auto* v : {&orbitClass_, &magnitude_, &firstYear_, &flags_, &nameLength_, &designationStart_, &designationLength_}) {
    v->resize(n), v->shrink_to_fit();
  }
  textStart_.resize(n / kPadding), textStart_.shrink_to_fit();
  text_.shrink_to_fit();
  unbound_.shrink_to_fit();
}

void Population::GrowColumns(std::size_t atLeast) {
  // Many bodies at a time, within the room reserved, so that growing is not
  // a cost per body; one padding block at least.
  constexpr std::size_t kStep = kPadding * 64;
  const std::size_t now = meanAnomaly_.size();
  const std::size_t room = meanAnomaly_.capacity() > now ? meanAnomaly_.capacity() - now : 0;
  const std::size_t needed = (atLeast + kPadding - 1) / kPadding * kPadding;
  const std::size_t n = std::max(needed, now + std::max(kPadding, std::min(kStep, room / kPadding * kPadding)));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Grow(meanAnomaly_, n, 0.0);
  Grow(meanMotion_, n, 0.0);
  for (auto* v : {&px_, &py_, &pz_, &qx_, &qy_, &qz_}) Grow(*v, n, nan);
  Grow(eccentricity_, n, 0.0f);
  for (auto* v : {&orbitClass_, &magnitude_, &firstYear_, &flags_, &nameLength_, &designationStart_, &designationLength_}) {
    Grow(*v, n, std::uint8_t{0});
  }
  Grow(textStart_, n / kPadding, std::uint32_t{0});
}

Result<Population::PreparedOrbit> Population::Prepare(const OrbitRow& row) {
  const double q = row.perihelionDistanceAu, e = row.eccentricity;
  const bool finite = std::isfinite(q) && std::isfinite(e) && std::isfinite(row.inclinationDeg) &&
                      std::isfinite(row.nodeDeg) && std::isfinite(row.argPerihelionDeg) &&
                      std::isfinite(row.referenceJd) && std::isfinite(row.meanAnomalyDeg);
  if (!finite || !(q > 0) || !(e >= 0)) return Result<PreparedOrbit>::Fail("no orbit");
  PreparedOrbit prepared;
  Prepared& out = prepared.body;
  const std::size_t nameLength = ClippedLength(row.name);
  const std::size_t designationLength = ClippedLength(row.designation);
  out.nameLength = static_cast<std::uint8_t>(nameLength);
  out.designationLength = static_cast<std::uint8_t>(designationLength);
  // The text: the name, then the designation unless the name holds it.
  const std::string_view name(row.name.data(), nameLength);
  const std::string_view designation(row.designation.data(), designationLength);
  const std::size_t inName = designation.empty() ? 0 : name.find(designation);
  if (inName != std::string_view::npos && inName <= kMaxText) {
    out.designationInName = static_cast<std::uint16_t>(inName);
  }
  out.epochJd = row.epochJd != 0 ? row.epochJd : row.referenceJd;
  out.orbitClass = ClassifyOrbit(row);
  out.magnitude = MagnitudeCode(row.absoluteMagnitude);
  out.firstYear = FirstYearCode(FirstYearOf(row));
  out.flags = static_cast<std::uint8_t>((q < kNearEarthPerihelionAu ? kNearEarthBit : 0) |
                                        (row.hazardous ? kHazardousBit : 0));

  EclipticAu p, qv;
  Orientation(row, p, qv);
  const double meanAnomaly = row.meanAnomalyDeg * kDegToRad;
  out.eccentricity = static_cast<float>(e);
  if (e < kScalarEccentricity) {
    const double a = q / (1.0 - e), b = a * std::sqrt((1.0 - e) * (1.0 + e));
    const double n = kGaussRadPerDay / (a * std::sqrt(a));
    out.meanMotionRadDay = n;
    out.meanAnomalyRad = WrapPi(WrapPi(meanAnomaly) + WrapPi(n * (kEpochJd - row.referenceJd)));
    out.px = static_cast<float>(a * p.x);
    out.py = static_cast<float>(a * p.y);
    out.pz = static_cast<float>(a * p.z);
    out.qx = static_cast<float>(b * qv.x);
    out.qy = static_cast<float>(b * qv.y);
    out.qz = static_cast<float>(b * qv.z);
  } else {
    // Left NaN in the float columns, so the vectorised path skips it.
    out.unbound = true;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    out.px = out.py = out.pz = out.qx = out.qy = out.qz = nan;
    Unbound& u = prepared.unbound;
    u.q = q;
    u.e = e;
    u.referenceJd = row.referenceJd;
    u.meanMotionRadDay = ConicMeanMotionRadPerDay(q, e);
    u.meanAnomalyRad = e < 1.0 ? WrapPi(meanAnomaly) : meanAnomaly;
    u.p = p;
    u.qv = qv;
  }
  return Result<PreparedOrbit>::Ok(prepared);
}

Status Population::Append(const OrbitRow& row) {
  const Result<PreparedOrbit> prepared = Prepare(row);
  if (!prepared) return Status::Fail(prepared.Error());
  const Prepared& body = prepared->body;
  return AppendPrepared(body, std::string_view(row.name).substr(0, body.nameLength),
                        std::string_view(row.designation).substr(0, body.designationLength), prepared->unbound);
}

Status Population::AppendPrepared(const Prepared& prepared, std::string_view name, std::string_view designation,
                                  const Unbound& unboundOrbit) {
  name = name.substr(0, prepared.nameLength);
  designation = designation.substr(0, prepared.designationLength);
  if (text_.size() + name.size() + designation.size() > std::numeric_limits<std::uint32_t>::max()) {
    return Status::Fail(kNamesFull);
  }
  if (size_ == meanAnomaly_.size()) GrowColumns(size_ + 1);
  const std::size_t i = size_;

  if (i % kPadding == 0) textStart_[i / kPadding] = static_cast<std::uint32_t>(text_.size());
  nameLength_[i] = static_cast<std::uint8_t>(name.size());
  text_.append(name);
  if (prepared.designationInName != Prepared::kNotInName) {
    designationStart_[i] = static_cast<std::uint8_t>(prepared.designationInName);
  } else {
    designationStart_[i] = static_cast<std::uint8_t>(name.size());
    text_.append(designation);
  }
  designationLength_[i] = static_cast<std::uint8_t>(designation.size());

  orbitClass_[i] = static_cast<std::uint8_t>(prepared.orbitClass);
  magnitude_[i] = prepared.magnitude;
  firstYear_[i] = prepared.firstYear;
  flags_[i] = prepared.flags;
  ++classCounts_[static_cast<std::size_t>(prepared.orbitClass)];
  CountEpoch(prepared.epochJd);
  eccentricity_[i] = prepared.eccentricity;
  if (!prepared.unbound) {
    meanMotion_[i] = prepared.meanMotionRadDay;
    meanAnomaly_[i] = prepared.meanAnomalyRad;
    px_[i] = prepared.px;
    py_[i] = prepared.py;
    pz_[i] = prepared.pz;
    qx_[i] = prepared.qx;
    qy_[i] = prepared.qy;
    qz_[i] = prepared.qz;
  } else {
    Unbound u = unboundOrbit;
    u.index = i;
    unbound_.push_back(u);
  }
  ++size_;
  return Status::Ok();
}

Status Population::AppendPreparedBound(std::span<const Prepared> bodies, std::span<const std::uint32_t> chosen,
                                       std::string_view text, std::span<const std::uint32_t> textStarts) {
  const std::size_t n = chosen.size();
  std::size_t textBytes = 0;
  for (const std::uint32_t k : chosen) {
    const Prepared& b = bodies[k];
    textBytes += b.nameLength + (b.designationInName == Prepared::kNotInName ? b.designationLength : 0);
  }
  if (text_.size() + textBytes > std::numeric_limits<std::uint32_t>::max()) return Status::Fail(kNamesFull);
  if (size_ + n > meanAnomaly_.size()) GrowColumns(size_ + n);
  const std::size_t first = size_;
  const auto column = [&](auto* out, auto value) {
    for (std::size_t j = 0; j < n; ++j) out[first + j] = value(bodies[chosen[j]]);
  };
  column(meanAnomaly_.data(), [](const Prepared& b) { return b.meanAnomalyRad; });
  column(meanMotion_.data(), [](const Prepared& b) { return b.meanMotionRadDay; });
  column(px_.data(), [](const Prepared& b) { return b.px; });
  column(py_.data(), [](const Prepared& b) { return b.py; });
  column(pz_.data(), [](const Prepared& b) { return b.pz; });
  column(qx_.data(), [](const Prepared& b) { return b.qx; });
  column(qy_.data(), [](const Prepared& b) { return b.qy; });
  column(qz_.data(), [](const Prepared& b) { return b.qz; });
  column(eccentricity_.data(), [](const Prepared& b) { return b.eccentricity; });
  column(orbitClass_.data(), [](const Prepared& b) { return static_cast<std::uint8_t>(b.orbitClass); });
  column(magnitude_.data(), [](const Prepared& b) { return b.magnitude; });
  column(firstYear_.data(), [](const Prepared& b) { return b.firstYear; });
  column(flags_.data(), [](const Prepared& b) { return b.flags; });
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint32_t k = chosen[j];
    const Prepared& b = bodies[k];
    const std::size_t i = first + j;
    ++classCounts_[static_cast<std::size_t>(b.orbitClass)];
    CountEpoch(b.epochJd);
    if (i % kPadding == 0) textStart_[i / kPadding] = static_cast<std::uint32_t>(text_.size());
    nameLength_[i] = b.nameLength;
    designationLength_[i] = b.designationLength;
    const std::string_view texts = text.substr(textStarts[k]);
    text_.append(texts.substr(0, b.nameLength));
    if (b.designationInName != Prepared::kNotInName) {
      designationStart_[i] = static_cast<std::uint8_t>(b.designationInName);
    } else {
      designationStart_[i] = b.nameLength;
      text_.append(texts.substr(b.nameLength, b.designationLength));
    }
  }
  size_ += n;
  return Status::Ok();
}

void Population::CountEpoch(double epochJd) {
  if (std::isnan(firstEpochJd_) || epochJd < firstEpochJd_) firstEpochJd_ = epochJd;
  if (std::isnan(lastEpochJd_) || epochJd > lastEpochJd_) lastEpochJd_ = epochJd;
}

PopulationColumns Population::Columns() const {
  return {meanAnomaly_.data(), meanMotion_.data(), px_.data(), py_.data(), pz_.data(),
          qx_.data(), qy_.data(), qz_.data(), eccentricity_.data(), orbitClass_.data(),
          magnitude_.data(), firstYear_.data(), flags_.data()};
}

std::size_t Population::TextStart(std::size_t i) const {
  std::size_t start = textStart_[i / kPadding];
  for (std::size_t j = i - i % kPadding; j < i; ++j) {
    start += std::max<std::size_t>(nameLength_[j], designationStart_[j] + designationLength_[j]);
  }
  return start;
}

std::string_view Population::Name(std::size_t i) const {
  return std::string_view(text_).substr(TextStart(i), nameLength_[i]);
}

std::string_view Population::Designation(std::size_t i) const {
  return std::string_view(text_).substr(TextStart(i) + designationStart_[i], designationLength_[i]);
}

const Population::Unbound* Population::ScalarOrbit(std::size_t i) const {
  if (!std::isnan(px_[i])) return nullptr;
  // Bodies are appended in order, so the list is sorted by index.
  const auto found = std::lower_bound(unbound_.begin(), unbound_.end(), i,
                                      [](const Unbound& u, std::size_t index) { return u.index < index; });
  return found != unbound_.end() && found->index == i ? &*found : nullptr;
}

double Population::Eccentricity(std::size_t i) const {
  const Unbound* u = ScalarOrbit(i);
  return u ? u->e : eccentricity_[i];
}

double Population::SemiMajorAxisAu(std::size_t i) const {
  if (const Unbound* u = ScalarOrbit(i)) {
    return u->e == 1.0 ? std::numeric_limits<double>::infinity() : u->q / (1.0 - u->e);
  }
  return std::sqrt(double(px_[i]) * px_[i] + double(py_[i]) * py_[i] + double(pz_[i]) * pz_[i]);
}

double Population::InclinationDeg(std::size_t i) const {
  if (const Unbound* u = ScalarOrbit(i)) {
    const double nz = u->p.x * u->qv.y - u->p.y * u->qv.x;
    return std::acos(std::clamp(nz, -1.0, 1.0)) / kDegToRad;
  }
  // The orbit normal is P x Q; its z component is cos i.
  const double nx = double(py_[i]) * qz_[i] - double(pz_[i]) * qy_[i];
  const double ny = double(pz_[i]) * qx_[i] - double(px_[i]) * qz_[i];
  const double nz = double(px_[i]) * qy_[i] - double(py_[i]) * qx_[i];
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  return length > 0 ? std::acos(std::clamp(nz / length, -1.0, 1.0)) / kDegToRad : 0.0;
}

Result<EclipticAu> Population::PositionAu(std::size_t i, double jd) const {
  if (i >= size_) {
    return Result<EclipticAu>::Fail("no body has the index " + std::to_string(i) + " (" + std::to_string(size_) +
                                    " bodies)");
  }
  if (const Unbound* u = ScalarOrbit(i)) return Result<EclipticAu>::Ok(UnboundPositionAu(*u, jd));
  // Elements so extreme that the float columns overflowed to no ellipse.
  if (std::isnan(px_[i])) return Result<EclipticAu>::Fail("body " + std::to_string(i) + " has no orbit to solve");
  const float e = eccentricity_[i];
  const double m = WrapPi(meanAnomaly_[i] + WrapPi(meanMotion_[i] * (jd - kEpochJd)));
  const double ecc = SignedEccentricAnomaly(m, e);
  const double u = std::cos(ecc) - e, v = std::sin(ecc);
  return Result<EclipticAu>::Ok({px_[i] * u + qx_[i] * v, py_[i] * u + qy_[i] * v, pz_[i] * u + qz_[i] * v});
}

EclipticAu Population::UnboundPositionAu(const Unbound& b, double jd) {
  // An ellipse's mean anomaly is taken into (-pi, pi] before it is solved:
  // near perihelion of a long orbit it is tiny and keeps its digits so.
  const double grown = b.meanMotionRadDay * (jd - b.referenceJd);
  const double m = b.e < 1.0 ? WrapPi(b.meanAnomalyRad + WrapPi(grown)) : b.meanAnomalyRad + grown;
  const PlanePoint at = ConicPlanePoint(b.q, b.e, m);
  return {b.p.x * at.x + b.qv.x * at.y, b.p.y * at.x + b.qv.y * at.y, b.p.z * at.x + b.qv.z * at.y};
}

std::size_t Population::BytesUsed() const {
  std::size_t bytes = text_.capacity() + unbound_.capacity() * sizeof(Unbound);
  bytes += (meanAnomaly_.capacity() + meanMotion_.capacity()) * sizeof(double);
  for (const auto* v : {&px_, &py_, &pz_, &qx_, &qy_, &qz_, &eccentricity_}) bytes += v->capacity() * sizeof(float);
  for (const auto* v : {&orbitClass_, &magnitude_, &firstYear_, &flags_, &nameLength_, &designationStart_, &designationLength_}) bytes += v->capacity();
  bytes += textStart_.capacity() * sizeof(std::uint32_t);
  return bytes;
}
