#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What `orrery update` asks for.
struct UpdateJob {
  std::vector<std::string> names;  // sources; none: those with a local copy
  std::string url;                 // --url: instead of the table's or the setting's (one source only)
  int stallSeconds = 30;           // --timeout
  bool force = false;              // --force: ask even within a minute of the last request
};

// Runs the downloads one after another on an event loop of its own. What
// was updated goes to `out`; failures and notes to `say`. Ctrl-C, SIGTERM,
// SIGHUP or SIGQUIT end the running transfer at once (status 128 + the
// signal); a failed source gives status 1, an unknown name 2.
int RunUpdate(const UpdateJob& job, std::ostream& out, const std::function<void(const std::string&)>& say);

// `orrery catalogues`: every source, with its local copy's date, size and
// body count, and the URL it is fetched from.
void WriteCatalogueSources(std::ostream& out);

// The first `orrery update`, with nothing downloaded yet: the sources and how to choose.
void WriteUpdateChoices(std::ostream& out);
