#pragma once

#include <memory>
#include <optional>

#include "astro/helio_position.h"
#include "astro/kepler_orbit.h"
#include "astro/perturbed_track.h"

// The paths of the small bodies under the planets' pull, integrated over
// 1600-2500 (astro/perturbed_span.h) from their osculating elements, and
// what is read from them. Who keeps a track, and for how long, is the
// caller's choice (model/perturbed_track_registry.h shares them).

// A new track of the body whose osculating elements at epochJd are
// `elements`, with its non-gravitational parameters; nothing integrated yet.
std::shared_ptr<PerturbedTrack> MakePerturbedTrack(const KeplerElements& elements, double epochJd,
                                                   NonGravitational nonGravitational);

// The same for a body given by an orbit of any eccentricity, as orbit files
// give it, osculating at epochJd.
std::shared_ptr<PerturbedTrack> MakePerturbedTrack(const ConicElements& orbit, double epochJd,
                                                   NonGravitational nonGravitational);

// The body's heliocentric place at Julian Day jd (TT): integrated within
// the span (and marked approximate only where the integration failed),
// two-body motion from the span's end outside it, marked approximate.
HelioPosition PerturbedPosition(PerturbedTrack& track, double jd);

// The same place for a caller that must not wait: read between the kept
// checkpoints when the path already reaches jd, else nothing.
std::optional<HelioPosition> PerturbedPositionIfReached(PerturbedTrack& track, double jd);

// A stand-in while the path is integrated toward jd elsewhere: two-body
// motion from the farthest point reached, marked `provisional` and
// approximate.
HelioPosition ProvisionalPerturbedPosition(PerturbedTrack& track, double jd);
