#pragma once

#include <string_view>

// Long-period correction of the heliocentric longitude of Jupiter, Saturn,
// Uranus and Neptune, in minutes of arc, for Julian Day jd. For any other
// name dL is left untouched.
void OuterPerturbations(std::string_view name, double jd, double& dL);
