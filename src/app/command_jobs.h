#pragma once

#include <QCommandLineParser>

#include "app/command_line.h"
#include "app/command_options.h"

// What each command makes of its parsed options. Each gives the finished
// command line, or an Error with the first refused value.
CommandLine WindowCommand(const QCommandLineParser& parser, const CommandOptions& options,
                          const CatalogueSnapshot& catalogue);
CommandLine RenderCommand(const QCommandLineParser& parser, const CommandOptions& options,
                          const CatalogueSnapshot& catalogue, const CalendarDate& today);
CommandLine PositionsCommand(const QCommandLineParser& parser, const CommandOptions& options,
                             const CatalogueSnapshot& catalogue, const CalendarDate& today);
CommandLine EventsCommand(const QCommandLineParser& parser, const CommandOptions& options,
                          const CatalogueSnapshot& catalogue);
CommandLine ListCommand(const QCommandLineParser& parser, const CommandOptions& options);
CommandLine UpdateCommand(const QCommandLineParser& parser, const CommandOptions& options);

// A command line that only reports `why`.
CommandLine Failure(std::string why);
