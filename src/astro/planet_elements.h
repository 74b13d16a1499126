#pragma once

#include <string_view>

// Mean orbital elements of one of the eight planets (UTF-8 catalogue name) at
// T Julian centuries from JD 2451545.0. Angles in degrees; M reduced to
// [0, 360). For any other name only M is written, as 0.
void PlanetElements(std::string_view name, double T, double& e, double& i, double& node,
                    double& perihelion, double& M);
