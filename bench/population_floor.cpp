#include "bench/population_floor.h"

#include <atomic>
#include <cmath>

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "bench/population_floor.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>
#include <hwy/contrib/math/math-inl.h>

#include "model/orbit_class.h"

HWY_BEFORE_NAMESPACE();
namespace orrery_floor {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

void Plot(const FloorColumns& c, std::size_t begin, std::size_t end, float days, float sunX, float sunY,
          float scale, std::int32_t width, std::int32_t height, std::uint32_t* frame) {
  const hn::ScalableTag<float> df;
  const hn::RebindToSigned<decltype(df)> di;
  const auto one = hn::Set(df, 1.0f), t = hn::Set(df, days), s = hn::Set(df, scale);
  const auto cx = hn::Set(df, sunX + 0.5f), cy = hn::Set(df, sunY + 0.5f);
  const auto w = hn::Set(df, static_cast<float>(width)), h = hn::Set(df, static_cast<float>(height));
  HWY_ALIGN std::int32_t pixels[hn::MaxLanes(di)];
  for (std::size_t i = begin; i < end; i += hn::Lanes(df)) {
    const auto m = hn::MulAdd(hn::LoadU(df, c.meanMotion.data() + i), t, hn::LoadU(df, c.meanAnomaly.data() + i));
    const auto e = hn::LoadU(df, c.e.data() + i);
    auto ecc = m;
    for (int k = 0; k < 3; ++k) {
      const auto f = hn::Sub(hn::NegMulAdd(e, hn::Sin(df, ecc), ecc), m);
      ecc = hn::Sub(ecc, hn::Div(f, hn::NegMulAdd(e, hn::Cos(df, ecc), one)));
    }
    const auto x = hn::Mul(hn::LoadU(df, c.a.data() + i), hn::Sub(hn::Cos(df, ecc), e));
    const auto y = hn::Mul(hn::LoadU(df, c.b.data() + i), hn::Sin(df, ecc));
    const auto cw = hn::LoadU(df, c.cosPeri.data() + i), sw = hn::LoadU(df, c.sinPeri.data() + i);
    const auto fx = hn::MulAdd(hn::NegMulAdd(y, sw, hn::Mul(x, cw)), s, cx);
    const auto fy = hn::NegMulAdd(hn::MulAdd(x, sw, hn::Mul(y, cw)), s, cy);
    const auto inside = hn::And(hn::And(hn::Ge(fx, hn::Zero(df)), hn::Lt(fx, w)),
                                hn::And(hn::Ge(fy, hn::Zero(df)), hn::Lt(fy, h)));
    const auto offset = hn::Add(hn::Mul(hn::ConvertTo(di, fy), hn::Set(di, width)), hn::ConvertTo(di, fx));
    hn::Store(hn::IfThenElse(hn::RebindMask(di, inside), offset, hn::Set(di, -1)), di, pixels);
    for (std::size_t k = 0; k < hn::Lanes(df); ++k) {
      if (pixels[k] >= 0) {
        std::atomic_ref<std::uint32_t>(frame[pixels[k]]).store(c.colour[i + k], std::memory_order_relaxed);
      }
    }
  }
}

}  // namespace HWY_NAMESPACE
}  // namespace orrery_floor
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace orrery_floor {
HWY_EXPORT(Plot);
}  // namespace orrery_floor

void PlotFloor(const FloorColumns& c, std::size_t begin, std::size_t end, float days, float sunX, float sunY,
               float scale, std::int32_t width, std::int32_t height, std::uint32_t* frame) {
  HWY_DYNAMIC_DISPATCH(orrery_floor::Plot)(c, begin, end, days, sunX, sunY, scale, width, height, frame);
}

FloorColumns FloorColumnsOf(const Population& population) {
  FloorColumns c;
  const std::size_t n = population.PaddedSize();
  for (auto* v : {&c.meanAnomaly, &c.meanMotion, &c.a, &c.b, &c.e, &c.cosPeri, &c.sinPeri}) v->resize(n);
  c.colour.resize(n);
  const PopulationColumns p = population.Columns();
  const auto& legends = OrbitClassLegends();
  for (std::size_t i = 0; i < n; ++i) {
    c.meanAnomaly[i] = static_cast<float>(p.meanAnomalyRad[i]);
    c.meanMotion[i] = static_cast<float>(p.meanMotionRadDay[i]);
    c.a[i] = std::hypot(p.px[i], p.py[i], p.pz[i]);
    c.b[i] = std::hypot(p.qx[i], p.qy[i], p.qz[i]);
    c.e[i] = p.eccentricity[i];
    const float angle = std::atan2(p.py[i], p.px[i]);
    c.cosPeri[i] = std::cos(angle);
    c.sinPeri[i] = std::sin(angle);
    c.colour[i] = legends[p.orbitClass[i]].argb;
  }
  return c;
}
#endif
