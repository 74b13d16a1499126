#pragma once

#include <string>
#include <vector>

// The bodies a command line asks for from orbit files (--elements).
struct LoadedRequest {
  std::vector<std::string> files;  // in the order given
  std::vector<std::string> names;  // items of --objects that name no built-in object
  bool all = false;                // --objects all: every body of the files too
  std::string centre;              // --centre naming a body of the files, or empty
  bool Any() const { return !files.empty(); }
};
