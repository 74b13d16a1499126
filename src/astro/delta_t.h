#pragma once

#include <string>

// Terrestrial Time, which the true positions run on, against Universal
// Time, which published times and the clock use.

// TT - UT in seconds at Julian Day jd (either scale: the difference moves
// by less than a millisecond in a minute). From the leap-second table
// (ERFA's eraDat) where it reaches, else Espenak and Meeus' polynomials
// (NASA's Five Millennium Canon of Solar Eclipses, 2006).
double DeltaTSeconds(double jd);

// The same instant on the other scale.
double UniversalOfTerrestrial(double jdTt);
double TerrestrialOfUniversal(double jdUt);

// "2003-08-28T17:56": the calendar date and time, to the nearest minute, of
// Julian Day jd in the calendars JulianDay reads ("-0044-03-15T..." before
// year 0).
std::string IsoMinute(double jd);
