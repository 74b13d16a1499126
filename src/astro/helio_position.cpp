#include "astro/helio_position.h"

#include <cmath>

#include "astro/constants.h"

HelioPosition HelioPositionAt(double xAu, double yAu, double zAu, bool approximate) {
  HelioPosition p;
  p.xAu = xAu;
  p.yAu = yAu;
  p.zAu = zAu;
  p.rAu = std::sqrt(xAu * xAu + yAu * yAu + zAu * zAu);
  double longitude = std::atan2(yAu, xAu) * kRadToDeg;
  if (longitude < 0) longitude += 360;
  // atan2 of a tiny negative y gives -0.0...01, which + 360 rounds to 360.
  p.longitudeDeg = longitude >= 360 ? 0 : longitude;
  p.latitudeDeg = std::atan2(zAu, std::hypot(xAu, yAu)) * kRadToDeg;
  p.approximate = approximate;
  return p;
}
