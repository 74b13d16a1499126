#pragma once

#include <memory>

#include "astro/perturbed_track.h"

// One background thread that integrates tracks, so that a window never
// waits for a long integration: it reaches the dates asked for first, and
// when idle carries every track it has been given to both ends of its span,
// after which every date costs only a step from a checkpoint.

// Asks for `track` to be integrated to jd (and later to its span's ends).
void IntegrateInBackground(const std::shared_ptr<PerturbedTrack>& track, double jd);

// Whether the thread still has dates asked for and not yet reached.
bool BackgroundIntegrationPending();
