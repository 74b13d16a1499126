#pragma once

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "app/calendar_date.h"
#include "app/catalogue_snapshot.h"
#include "app/catalogue_update.h"
#include "app/events_table.h"
#include "app/positions_table.h"
#include "app/render_job.h"
#include "picture/window_options.h"

enum class RunMode { Window, Render, Positions, Events, List, Update, Catalogues, Help, Version, Error };

struct CommandLine {
  RunMode mode = RunMode::Window;
  std::string text;     // Help, Version: what to print; Error: the one-line reason
  std::string warning;  // Window: a one-line note on ignored arguments, or empty
  WindowOptions window;
  RenderJob render;
  PositionsJob positions;
  EventsJob events;
  TableFormat listFormat = TableFormat::Tsv;  // List
  std::vector<std::string> listElements;      // List: orbit files whose bodies follow
  std::vector<std::string> windowElements;    // Window: orbit files to load once shown
  UpdateJob update;                           // Update
};

// Whether the first argument names a command that runs without a window.
bool IsHeadlessCommand(const char* firstArgument);

// Reads the whole command line (arguments[0] is the program), each argument
// as ArgumentText gives it. Needs no application object, so that help,
// version and errors need no display.
// `today` is the default date; names and default ticks come from `catalogue`.
CommandLine ParseCommandLine(const QStringList& arguments, const CatalogueSnapshot& catalogue,
                             const CalendarDate& today);
