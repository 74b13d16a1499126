#pragma once

#include <span>
#include <string>

#include "model/loaded_bodies.h"

// The bodies of the orbit files that the typed names mean, as
// SelectLoadedBodies finds them. A name that neither a built-in object nor
// a body of the files answers to is refused with the closest names among
// both, as a mistyped built-in name is.
LoadedSelection SelectNamedBodies(std::span<const std::string> files,
                                  std::span<const std::string> typedNames,
                                  std::span<const std::string> catalogueNames);
