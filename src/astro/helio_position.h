#pragma once

// A heliocentric place in the mean ecliptic and equinox of J2000, the frame
// the built-in longitudes are given in: +x toward the equinox (longitude 0),
// +y toward longitude 90 degrees, +z toward the ecliptic's north pole.
struct HelioPosition {
  double xAu = 0;
  double yAu = 0;
  double zAu = 0;
  double rAu = 0;            // distance from the Sun
  double longitudeDeg = 0;   // [0, 360)
  double latitudeDeg = 0;    // [-90, 90]
  bool approximate = false;  // the date lies outside the range the theory is made for
  // A provisional place (and approximate): the integration that reaches the
  // date is still running on another thread.
  bool provisional = false;
};

// The place at x, y, z (AU), with its distance, longitude and latitude.
HelioPosition HelioPositionAt(double xAu, double yAu, double zAu, bool approximate = false);
