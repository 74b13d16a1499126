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
constexpr const char* kList = "list";

const char* const kDescription =
    "Solar-system viewer. Without a command it opens the window; a command runs\n"
    "without a display, prints only its result and errors, and exits with status 2\n"
    "on bad input and 1 when it cannot write its output.\n"
    "\n"
    "Commands:\n"
    "  render     write the drawing area's picture to a PNG or SVG file, or a video\n"
    "  positions  print the selected objects' positions as a table\n"
    "  list       print the catalogue: index, name and class of every object\n"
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
          std::strcmp(firstArgument, kList) == 0);
}

CommandLine ParseCommandLine(const QStringList& arguments, const CatalogueSnapshot& catalogue,
                             const CalendarDate& today) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("orrery") : QFileInfo(arguments.first()).fileName();
  const QString command = arguments.size() > 1 ? arguments.at(1) : QString();
  const bool render = command == QLatin1String(kRender);
  const bool positions = command == QLatin1String(kPositions);
  const bool list = command == QLatin1String(kList);
  const bool headless = render || positions || list;

  CommandOptions o;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!list) parser.addOptions({o.date, o.objects, o.scale, o.truePositions});
  if (!positions && !list) {
    parser.addOption(o.noBelts);  // positions draw nothing
    parser.addOptions({o.colourBy, o.only, o.hMax, o.known});
  }
  parser.addOption(o.elements);

  QStringList rest = arguments;
  if (list) {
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
    parser.addPositionalArgument("command", "render, positions or list (none: open the window)",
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
  if (headless && !positional.isEmpty()) {
    return Failure("unexpected argument '" + ArgumentBytes(positional.first()) + "'");
  }

  if (render) return RenderCommand(parser, o, catalogue, today);
  if (positions) return PositionsCommand(parser, o, catalogue, today);
  if (list) return ListCommand(parser, o);
  CommandLine result = WindowCommand(parser, o, catalogue);
  if (result.mode == RunMode::Window && !positional.isEmpty()) {
    // A launcher or file manager may pass a file: the window opens anyway.
    std::string ignored;
    for (const QString& argument : positional) {
      ignored += (ignored.empty() ? "'" : ", '") + ArgumentBytes(argument) + "'";
    }
    result.warning = "ignoring " + ignored + ": not a command (commands: render, positions, list)";
  }
  return result;
}
