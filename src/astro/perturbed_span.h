#pragma once

// The dates over which the small bodies are integrated under the planets'
// pull: 1600-01-01 to 2500-12-31 (Julian Days, TT). Outside it a body keeps
// the two-body motion of its state at the nearer end, marked approximate.
inline constexpr double kPerturbedFirstJd = 2305447.5;  // 1600-01-01
inline constexpr double kPerturbedLastJd = 2634531.5;   // 2501-01-01
