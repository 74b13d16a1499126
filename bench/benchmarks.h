#pragma once

#include <cstddef>
#include <string>

#include "bench/bench_window.h"

// Each file registers its benchmarks explicitly, so that the run order is
// fixed: at each size the frame figures follow their frame-copy baseline.

// "FrameCopy/<w>x<h>", with "@2x" on the HiDPI screen.
std::string FrameCopyName(AreaSize area);
void RegisterFrameCopy(AreaSize area);

// PositionLayer/default, PositionLayer/all36, AnimationStep/1461/all36,
// AnimationStep/1461/all36/truePositions, AnimationStep/1461/all36/overlays, FullRedraw/all36,
// FullRedraw/all36/truePositions, Pan/all36, WheelZoom/all36 and Present, each
// name followed by `suffix`.
void RegisterWindowBenchmarks(AreaSize area, const std::string& suffix);

void RegisterHelioLongitudeBenchmarks();
void RegisterTruePositionsBenchmarks();
// Bodies from an orbit file in the true positions: the window's step with
// 300 of them (it keeps them: register it last) and their first exact places.
void RegisterLoadedBodiesBenchmarks();
std::string LoadedStepName();
void RegisterJulianDayBenchmarks();
// "LabelPlacement/36" and "LabelPlacement/300": one frame's label placement
// (targets 1 ms and 5 ms).
void RegisterLabelPlacementBenchmarks();

// The animation step of 1.4 million synthetic bodies at 872x778 (their
// places and the plotted points, both cores) and its floor, a plain
// vectorised loop of the same work; also the step with the hit grid and the
// places alone.
std::string PopulationFloorName();
std::string PopulationStepName();
// The same step drawn as the picture draws it, light added and tone-mapped:
// "PopulationStep/<count>/density", for 1400000 and 5000000 bodies.
std::string PopulationDensityName(std::size_t count);
// The step of `count` bodies all on hyperbolae (the scalar path), or all on
// ellipses: "PopulationStep/hyperbolic/<count>", "PopulationStep/elliptic/<count>".
std::string PopulationOpenName(std::size_t count);
std::string PopulationClosedName(std::size_t count);
void RegisterPopulationBenchmarks();

// Loading 1.4 million synthetic MPCORB rows into population columns
// ("OrbitLoad/1400000", with a bytes_per_body counter) and its floor,
// reading the same file and counting its lines ("ReadAndCountLines/...").
std::string OrbitLoadName();
std::string ReadAndCountLinesName();
void RegisterOrbitLoadBenchmarks();

// "QtPngEncode/<w>x<h>": one default Qt PNG encode of the default picture;
// "PngSequence/<w>x<h>": a PNG sequence of it, wall clock per frame.
std::string QtPngEncodeName(AreaSize area);
std::string PngSequenceName(AreaSize area);
void RegisterPngSequenceBenchmarks(AreaSize area);
