#include "picture/zoom.h"

#include <cmath>

double ZoomedScale(double scale, ZoomAction action) {
  // long double carries a 64-bit significand with GCC on x86-64.
  static const long double kSqrt2 = std::sqrt(2.0L);
  switch (action) {
    case ZoomAction::In:
      scale = static_cast<double>(static_cast<long double>(scale) * kSqrt2);
      break;
    case ZoomAction::Out:
      scale = static_cast<double>(static_cast<long double>(scale) / kSqrt2);
      break;
    case ZoomAction::Reset:
      scale = kDefaultScale;
      break;
  }
  return scale > kMaxScale ? kMaxScale : scale;
}
