#include "app/command_line.h"

#include <QFileInfo>
#include <cstring>

#include "app/argument_text.h"
#include "app/command_jobs.h"
#include "app/command_options.h"
#include "canvas/qt_text.h"
#include "picture/product.h"

namespace {

constexpr const char* kRender = "render";
constexpr const char* kPositions = "positions";
constexpr const char* kEvents = "events";
constexpr const char* kList = "list";
constexpr const char* kUpdate = "update";
constexpr const char* kCatalogues = "catalogues";

const char* const kDescription =
    "Solar-system viewer. Without a command it opens the window; a command runs\n"
    "without a display, prints only its result and errors, and exits with status 2\n"
    "on bad input and 1 when it cannot write its output.\n"
    "\n"
    "Commands:\n"
    "  render     write the drawing area's picture to a PNG or SVG file, or a video\n"
    "  positions  print the selected objects' positions as a table\n"
    "  events     print the objects' perihelia, oppositions, conjunctions, approaches\n"
    "  list       print the catalogue: index, name and class of every object\n"
    "  update     download fresh orbit catalogues from the Minor Planet Center and JPL\n"
    "  catalogues list the catalogue sources and the local copies\n"
    "\n"
    "Run '<program> <command> --help' for a command's options.";

// Help text with the program's name where Qt, lacking an application
// object, writes a placeholder.
std::string HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  text.replace(QStringLiteral("<executable_name>"), program);
  text.replace(QStringLiteral("<program>"), program.section(' ', 0, 0));
  return ToUtf8(text);
}

}  // namespace

bool IsHeadlessCommand(const char* firstArgument) {
  return firstArgument != nullptr &&
         (std::strcmp(firstArgument, kRender) == 0 || std::strcmp(firstArgument, kPositions) == 0 ||
          std::strcmp(firstArgument, kEvents) == 0 || std::strcmp(firstArgument, kList) == 0 ||
          std::strcmp(firstArgument, kUpdate) == 0 || std::strcmp(firstArgument, kCatalogues) == 0);
}

CommandLine ParseCommandLine(const QStringList& arguments, const CatalogueSnapshot& catalogue,
                             const CalendarDate& today) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("orrery") : QFileInfo(arguments.first()).fileName();
  const QString command = arguments.size() > 1 ? arguments.at(1) : QString();
  const bool render = command == QLatin1String(kRender);
  const bool positions = command == QLatin1String(kPositions);
  const bool events = command == QLatin1String(kEvents);
  const bool list = command == QLatin1String(kList);
  const bool update = command == QLatin1String(kUpdate);
  const bool catalogues = command == QLatin1String(kCatalogues);
  const bool headless = render || positions || events || list || update || catalogues;

  CommandOptions o;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const bool drawing = !list && !events && !update && !catalogues;
  if (drawing) parser.addOptions({o.date, o.objects, o.scale, o.truePositions});
  if (drawing && !positions) {
    parser.addOption(o.noBelts);  // positions draw nothing
    parser.addOptions({o.colourBy, o.only, o.hMax, o.known});
  }
  if (!update && !catalogues) parser.addOptions({o.elements, o.catalogue});

  QStringList rest = arguments;
  if (events) {
    rest.removeAt(1);
    parser.setApplicationDescription(
        "Prints the selected objects' events between two days, found from the true positions: "
        "jd (TT), date (UT, to the minute), kind, name, other, distance_au (from the Sun for "
        "the apsides, else from the other body) and accuracy.");
    parser.addOptions({o.from, o.until, o.objects, o.kinds, o.with, o.format});
  } else if (update) {
    rest.removeAt(1);
    parser.setApplicationDescription(
        "Downloads orbit catalogues into the user's data folder (orrery/catalogues), asking "
        "conditionally for what is already there; the local copy is replaced only by a complete, "
        "readable one. Without names it updates the catalogues already downloaded.");
    parser.addOptions({o.url, o.timeout, o.force});
    parser.addPositionalArgument("names", "mpcorb, nea, comets, distant or sbdb:DESIGNATION",
                                 "[NAME...]");
  } else if (catalogues) {
    rest.removeAt(1);
    parser.setApplicationDescription(
        "Lists the catalogue sources: each local copy's date, size and body count, and its URL.");
  } else if (list) {
    rest.removeAt(1);
    parser.setApplicationDescription(
        "Prints the catalogue: index, name and class of every object.");
    parser.addOption(o.format);
  } else if (render || positions) {
    rest.removeAt(1);  // the command is not an argument of its own
    parser.setApplicationDescription(render ? "Writes the drawing area's picture to a PNG or SVG "
                                              "file, or a range of dates as a video."
                                            : "Prints the selected objects' positions.");
    parser.addOptions({o.to, o.rangeStep, o.size, o.centre});
    parser.addOption(render ? o.output : o.format);
    parser.addOption(o.fit);
    if (render) parser.addOption(o.pixelRatio);
    if (render) parser.addOptions({o.fps, o.quality});
    if (render) {
      parser.addOptions({o.stamp, o.scaleBar, o.legend, o.declutter, o.edgeMarkers, o.title,
                         o.language});
    }
  } else {
    parser.setApplicationDescription(kDescription);
    parser.addOptions({o.windowStep, o.animate});
    parser.addPositionalArgument("command",
                                 "render, positions, events, list, update or catalogues (none: open the window)",
                                 "[command]");
    AddQtApplicationOptions(parser);
  }

  const bool parsed = parser.parse(rest.isEmpty() ? QStringList{program} : rest);
  // Help and version win over other mistakes, as users expect of them.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    CommandLine result;
    result.mode = RunMode::Help;
    result.text = HelpText(parser, headless ? program + ' ' + command : program);
    return result;
  }
  if (parser.isSet(version)) {
    CommandLine result;
    result.mode = RunMode::Version;
    result.text = ArgumentBytes(program) + " " + kProductVersion + "\n";
    return result;
  }
  if (!parsed) return Failure(ArgumentBytes(parser.errorText()));
  const QStringList positional = parser.positionalArguments();
  if (headless && !update && !positional.isEmpty()) {
    return Failure("unexpected argument '" + ArgumentBytes(positional.first()) + "'");
  }

  if (render) return RenderCommand(parser, o, catalogue, today);
  if (positions) return PositionsCommand(parser, o, catalogue, today);
  if (events) return EventsCommand(parser, o, catalogue);
  if (list) return ListCommand(parser, o);
  if (update) return UpdateCommand(parser, o);
  if (catalogues) {
    CommandLine result;
    result.mode = RunMode::Catalogues;
    return result;
  }
  CommandLine result = WindowCommand(parser, o, catalogue);
  if (result.mode == RunMode::Window && !positional.isEmpty()) {
    // A launcher or file manager may pass a file: the window opens anyway.
    std::string ignored;
    for (const QString& argument : positional) {
      ignored += (ignored.empty() ? "'" : ", '") + ArgumentBytes(argument) + "'";
    }
    result.warning = "ignoring " + ignored +
                     ": not a command (commands: render, positions, events, list, update, catalogues)";
  }
  return result;
}
