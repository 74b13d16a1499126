#include "model/population_kernels.h"

#include "model/population_light.h"

// Highway compiles this file once per SIMD target and dispatches at run time.
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "model/population_kernels.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>
#include <hwy/contrib/math/math-inl.h>

HWY_BEFORE_NAMESPACE();
namespace orrery_population {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

constexpr int kNewtonSteps = 3;
// Below this eccentricity two steps from E = M are already within 1e-9 rad
// (Halley's steps converge cubically), far inside a float: a vector whose
// lanes are all this round, most of a main belt's, stops there.
constexpr float kMildEccentricity = 0.4f;
constexpr int kMildNewtonSteps = 2;

// Mean anomalies of a block at one date, reduced to [-pi, pi] in double and
// then narrowed to float.
void MeanAnomalies(const PopulationColumns& c, std::size_t begin, std::size_t count, double days,
                   float* out) {
  const hn::ScalableTag<double> dd;
  const hn::Rebind<float, decltype(dd)> dfHalf;
  const auto vDays = hn::Set(dd, days);
  const auto twoPi = hn::Set(dd, 6.283185307179586476925);
  const auto invTwoPi = hn::Set(dd, 0.15915494309189533577);
  for (std::size_t i = 0; i < count; i += hn::Lanes(dd)) {
    const auto m0 = hn::LoadU(dd, c.meanAnomalyRad + begin + i);
    const auto n = hn::LoadU(dd, c.meanMotionRadDay + begin + i);
    const auto m = hn::MulAdd(n, vDays, m0);
    const auto turns = hn::Round(hn::Mul(m, invTwoPi));
    hn::StoreU(hn::DemoteTo(dfHalf, hn::NegMulAdd(turns, twoPi, m)), dfHalf, out + i);
  }
}

// The position in the orbit plane as (cos E - e, sin E) for one vector.
template <class D, class V>
HWY_INLINE void Kepler(D df, V m, V e, V& u, V& v) {
  // |E - M| <= e always; clamping keeps a poor step of a very eccentric
  // orbit from running away.
  const V lo = hn::Sub(m, e), hi = hn::Add(m, e);
  const V one = hn::Set(df, 1.0f);
  const int steps = hn::AllTrue(df, hn::Le(e, hn::Set(df, kMildEccentricity))) ? kMildNewtonSteps : kNewtonSteps;
  V ecc = m;
  V s = hn::Sin(df, ecc), k = hn::Cos(df, ecc);
  V step = hn::Zero(df);
  for (int i = 0; i < steps; ++i) {
    // Newton's step corrected for the curvature (Halley's): one division
    // as Newton's, and cubic convergence for the eccentric orbits.
    const V f = hn::Sub(hn::NegMulAdd(e, s, ecc), m);  // E - e sin E - M
    const V slope = hn::NegMulAdd(e, k, one);          // 1 - e cos E
    const V bend = hn::Mul(hn::Mul(f, hn::Set(df, 0.5f)), hn::Mul(e, s));
    const V delta = hn::Div(hn::Mul(f, slope), hn::NegMulAdd(one, bend, hn::Mul(slope, slope)));
    const V next = hn::Min(hn::Max(hn::Sub(ecc, delta), lo), hi);
    step = hn::Sub(next, ecc);
    ecc = next;
    if (i + 1 < steps) {
      s = hn::Sin(df, ecc);
      k = hn::Cos(df, ecc);
    }
  }
  // sin and cos of the last step's result from the previous ones: the step
  // is small, so its sine and cosine series need three terms at most.
  const V d2 = hn::Mul(step, step);
  const V sinStep = hn::Mul(step, hn::NegMulAdd(d2, hn::Set(df, 1.0f / 6), one));
  const V cosStep = hn::NegMulAdd(d2, hn::Set(df, 0.5f), one);
  const V sinE = hn::MulAdd(s, cosStep, hn::Mul(k, sinStep));
  const V cosE = hn::NegMulAdd(s, sinStep, hn::Mul(k, cosStep));
  u = hn::Sub(cosE, e);
  v = sinE;
}

// Where one vector of bodies lands on the frame: pixel columns and rows
// (rounded), and whether each is on it.
template <class DF>
struct Projection {
  using DI = hn::RebindToSigned<DF>;
  DF df;
  DI di;
  hn::Vec<DF> sunX, sunY, scale, width, height;

  explicit Projection(const PlotGeometry& g)
      : sunX(hn::Set(df, g.sunX + 0.5f)), sunY(hn::Set(df, g.sunY + 0.5f)), scale(hn::Set(df, g.scale)),
        width(hn::Set(df, static_cast<float>(g.width))), height(hn::Set(df, static_cast<float>(g.height))) {}

  // Bodies b.. with mean anomalies `m`.
  HWY_INLINE void Pixels(const PopulationColumns& c, std::size_t b, const float* m, hn::Vec<DI>& ix, hn::Vec<DI>& iy,
                         hn::Mask<DI>& inside) const {
    hn::Vec<DF> u, v;
    Kepler(df, hn::Load(df, m), hn::LoadU(df, c.eccentricity + b), u, v);
    const auto x = hn::MulAdd(hn::LoadU(df, c.px + b), u, hn::Mul(hn::LoadU(df, c.qx + b), v));
    const auto y = hn::MulAdd(hn::LoadU(df, c.py + b), u, hn::Mul(hn::LoadU(df, c.qy + b), v));
    // Half a pixel added before truncation rounds; NaN fails every test.
    const auto fx = hn::MulAdd(x, scale, sunX);
    const auto fy = hn::NegMulAdd(y, scale, sunY);
    const auto zero = hn::Zero(df);
    inside = hn::RebindMask(di, hn::And(hn::And(hn::Ge(fx, zero), hn::Lt(fx, width)),
                                        hn::And(hn::Ge(fy, zero), hn::Lt(fy, height))));
    ix = hn::ConvertTo(di, fx);
    iy = hn::ConvertTo(di, fy);
  }
};

void PlotBlock(const PopulationColumns& c, std::size_t begin, std::size_t count, double days,
               const PlotGeometry& g, std::int32_t* pixels, std::int32_t* cells) {
  HWY_ALIGN float m[kPopulationBlock];
  MeanAnomalies(c, begin, count, days, m);
  const Projection<hn::ScalableTag<float>> project(g);
  const auto di = project.di;
  const auto stride = hn::Set(di, g.strideWords);
  const auto outside = hn::Set(di, -1);
  for (std::size_t i = 0; i < count; i += hn::Lanes(di)) {
    hn::Vec<decltype(di)> ix, iy;
    hn::Mask<decltype(di)> inside;
    project.Pixels(c, begin + i, m + i, ix, iy, inside);
    hn::StoreU(hn::IfThenElse(inside, hn::Add(hn::Mul(iy, stride), ix), outside), di, pixels + i);
    if (cells) {
      const auto cell = hn::Add(hn::Mul(hn::ShiftRightSame(iy, g.cellShift), hn::Set(di, g.cellsPerRow)),
                                hn::ShiftRightSame(ix, g.cellShift));
      hn::StoreU(hn::IfThenElse(inside, cell, outside), di, cells + i);
    }
  }
}

void AccumulateBlock(const PopulationColumns& c, std::size_t begin, std::size_t count, double days,
                     const PlotGeometry& g, const DensityLight& in, std::uint64_t* HWY_RESTRICT light,
                     std::int32_t sink) {
  HWY_ALIGN float m[kPopulationBlock];
  MeanAnomalies(c, begin, count, days, m);
  const Projection<hn::ScalableTag<float>> project(g);
  const auto di = project.di;
  constexpr std::size_t kMaxLanes = hn::MaxLanes(decltype(project.di){});
  const std::size_t lanes = hn::Lanes(di);
  const auto stride = hn::Set(di, g.strideWords);
  const auto outside = hn::Set(di, sink);
  // A vector's words are added kDepth vectors later, while the vectors
  // between are worked out, so that their fetches (from memory, as often
  // as not) overlap the arithmetic.
  constexpr std::size_t kDepth = 4;
  HWY_ALIGN std::int32_t offsets[kMaxLanes];
  std::int32_t pending[kDepth][kMaxLanes] = {};
  std::uint64_t pendingLight[kDepth][kMaxLanes] = {};
  std::size_t vector = 0;
  for (std::size_t i = 0; i < count; i += lanes, ++vector) {
    const std::size_t b = begin + i;
    hn::Vec<decltype(di)> ix, iy;
    hn::Mask<decltype(di)> inside;
    project.Pixels(c, b, m + i, ix, iy, inside);
    hn::Store(hn::IfThenElse(inside, hn::Add(hn::Mul(iy, stride), ix), outside), di, offsets);
    std::int32_t* slot = pending[vector % kDepth];
    std::uint64_t* slotLight = pendingLight[vector % kDepth];
    // The slot's words from kDepth vectors ago (none at first: their light is 0).
    for (std::size_t k = 0; k < lanes; ++k) AddLight(light[slot[k]], slotLight[k]);
    for (std::size_t k = 0; k < lanes; ++k) {
      const std::size_t body = b + k;
      const std::uint64_t add = in.keyLight[in.keys[body]] & in.classMask[c.orbitClass[body]] &
                                (std::uint64_t{0} - static_cast<std::uint64_t>(c.magnitude[body] <= in.magnitudeMax)) &
                                (std::uint64_t{0} - static_cast<std::uint64_t>(c.firstYear[body] <= in.yearMax));
      const std::int32_t offset = add != 0 ? offsets[k] : sink;
      __builtin_prefetch(light + offset, 1, 3);
      slot[k] = offset;
      slotLight[k] = add;
    }
  }
  for (std::size_t d = 0; d < kDepth; ++d) {
    for (std::size_t k = 0; k < lanes; ++k) AddLight(light[pending[d][k]], pendingLight[d][k]);
  }
}

void PositionBlock(const PopulationColumns& c, std::size_t begin, std::size_t count, double days,
                   float* xOut, float* yOut, float* zOut) {
  HWY_ALIGN float m[kPopulationBlock];
  MeanAnomalies(c, begin, count, days, m);
  const hn::ScalableTag<float> df;
  for (std::size_t i = 0; i < count; i += hn::Lanes(df)) {
    const std::size_t b = begin + i;
    hn::Vec<decltype(df)> u, v;
    Kepler(df, hn::Load(df, m + i), hn::LoadU(df, c.eccentricity + b), u, v);
    hn::StoreU(hn::MulAdd(hn::LoadU(df, c.px + b), u, hn::Mul(hn::LoadU(df, c.qx + b), v)), df, xOut + i);
    hn::StoreU(hn::MulAdd(hn::LoadU(df, c.py + b), u, hn::Mul(hn::LoadU(df, c.qy + b), v)), df, yOut + i);
    hn::StoreU(hn::MulAdd(hn::LoadU(df, c.pz + b), u, hn::Mul(hn::LoadU(df, c.qz + b), v)), df, zOut + i);
  }
}

const char* Target() { return hwy::TargetName(HWY_TARGET); }

}  // namespace HWY_NAMESPACE
}  // namespace orrery_population
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orrery_population {
HWY_EXPORT(PlotBlock);
HWY_EXPORT(PositionBlock);
HWY_EXPORT(AccumulateBlock);
HWY_EXPORT(Target);
}  // namespace orrery_population

void PlotPopulationBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                         double daysSinceEpoch, const PlotGeometry& geometry, std::int32_t* pixelOffsets,
                         std::int32_t* cells) {
  HWY_DYNAMIC_DISPATCH(orrery_population::PlotBlock)(columns, begin, count, daysSinceEpoch, geometry,
                                                     pixelOffsets, cells);
}

void AccumulatePopulationBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                               double daysSinceEpoch, const PlotGeometry& geometry, const DensityLight& in,
                               std::uint64_t* light, std::int32_t sink) {
  HWY_DYNAMIC_DISPATCH(orrery_population::AccumulateBlock)(columns, begin, count, daysSinceEpoch, geometry, in,
                                                           light, sink);
}

void PopulationPositionBlock(const PopulationColumns& columns, std::size_t begin, std::size_t count,
                             double daysSinceEpoch, float* x, float* y, float* z) {
  HWY_DYNAMIC_DISPATCH(orrery_population::PositionBlock)(columns, begin, count, daysSinceEpoch, x, y, z);
}

const char* PopulationKernelTarget() { return HWY_DYNAMIC_DISPATCH(orrery_population::Target)(); }
#endif
