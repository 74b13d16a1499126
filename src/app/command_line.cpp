#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstring>

#include "view/main_window.h"
#include "view/zoom.h"

namespace {

constexpr const char* kRender = "render";
constexpr const char* kPositions = "positions";
constexpr std::int32_t kMaxStep = 1461;  // days, the step field's range
// The window's drawing area at start: the client area less the control panel.
constexpr PictureSize kDefaultSize = {Tform1::kDesignWidth - Tform1::kPanelWidth,
                                      Tform1::kDesignHeight};

const char* const kDescription =
    "Solar-system viewer. Without a command it opens the window; a command runs\n"
    "without a display, prints only its result and errors, and exits (status 2 on\n"
    "bad input).\n"
    "\n"
    "Commands:\n"
    "  render     write the drawing area's picture to a PNG file\n"
    "  positions  print the selected objects' positions as a table\n"
    "\n"
    "Run '<program> <command> --help' for a command's options.";

// Options that QApplication itself takes from the command line: accepted
// here so that they are not refused before the window's application sees them.
const char* const kQtValueOptions[] = {"platform",        "platformpluginpath",
                                       "platformtheme",   "plugin",
                                       "qwindowgeometry", "qwindowtitle",
                                       "qwindowicon",     "style",
                                       "stylesheet",      "session",
                                       "display",         "geometry"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb"};

std::string Std(const QString& s) { return s.toStdString(); }

CommandLine Failure(std::string why) {
  CommandLine result;
  result.mode = RunMode::Error;
  result.text = std::move(why);
  return result;
}

// Help text with the program's name where Qt, lacking an application
// object, writes a placeholder.
std::string HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  text.replace(QStringLiteral("<executable_name>"), program);
  text.replace(QStringLiteral("<program>"), program.section(' ', 0, 0));
  return Std(text);
}

struct Options {
  QCommandLineOption date{"date", "The date (default today; -YYYY-MM-DD before year 0).",
                          "YYYY-MM-DD"};
  QCommandLineOption objects{"objects",
                             "The objects: 'all', or a comma list of catalogue indices and "
                             "exact names (default: the planets and comet Encke).",
                             "LIST"};
  QCommandLineOption scale{"scale", "Pixels per AU, above 0 and at most 500 (default 60).",
                           "PX_PER_AU"};
  QCommandLineOption noBelts{"no-belts", "Leave out the asteroid and Kuiper belts."};
  QCommandLineOption to{"to", "Last date of a range: one result per step.", "YYYY-MM-DD"};
  QCommandLineOption rangeStep{
      "step", "Days per step of a range, -1461..1461 but not 0 (default 1).", "DAYS"};
  QCommandLineOption windowStep{"step", "The step field, -1461..1461 days.", "DAYS"};
  QCommandLineOption animate{"animate", "Start the animation once the window is shown."};
  QCommandLineOption size{"size", "Size of the drawing area in pixels (default 872x778).", "WxH"};
  QCommandLineOption output{{"o", "output"},
                            "The PNG file; for a range a name with a frame number field "
                            "such as frame%04d.png (frames count from 0).",
                            "FILE"};
  QCommandLineOption format{"format", "tsv (default, with a header row), csv or json.", "FORMAT"};
};

// Reads an option's value with `parse`; on failure sets `error`.
template <class T, class F>
std::optional<T> Read(const QCommandLineParser& parser, const QCommandLineOption& option, F parse,
                      std::string& error) {
  if (!error.empty() || !parser.isSet(option)) return std::nullopt;
  const std::string text = Std(parser.value(option));
  Parsed<T> parsed = parse(text);
  if (!parsed) {
    error = "--" + Std(option.names().constLast()) + ": " + parsed.error;
    return std::nullopt;
  }
  return std::move(parsed.value);
}

}  // namespace

bool IsHeadlessCommand(const char* firstArgument) {
  return firstArgument != nullptr &&
         (std::strcmp(firstArgument, kRender) == 0 || std::strcmp(firstArgument, kPositions) == 0);
}

CommandLine ParseCommandLine(const QStringList& arguments, const CatalogueSnapshot& catalogue,
                             const CalendarDate& today) {
  const QString program =
      arguments.isEmpty() ? QStringLiteral("orrery") : QFileInfo(arguments.first()).fileName();
  const QString command = arguments.size() > 1 ? arguments.at(1) : QString();
  const bool render = command == QLatin1String(kRender);
  const bool positions = command == QLatin1String(kPositions);

  Options o;
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addOptions({o.date, o.objects, o.scale});
  if (!positions) parser.addOption(o.noBelts);  // positions draw nothing

  QStringList rest = arguments;
  if (render || positions) {
    rest.removeAt(1);  // the command is not an argument of its own
    parser.setApplicationDescription(render ? "Writes the drawing area's picture to a PNG file."
                                            : "Prints the selected objects' positions.");
    parser.addOptions({o.to, o.rangeStep, o.size});
    parser.addOption(render ? o.output : o.format);
  } else {
    parser.setApplicationDescription(kDescription);
    parser.addOptions({o.windowStep, o.animate});
    parser.addPositionalArgument("command", "render or positions (none: open the window)",
                                 "[command]");
    for (const char* name : kQtValueOptions) {
      QCommandLineOption qt(name, {}, "value");
      qt.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(qt);
    }
    for (const char* name : kQtFlagOptions) {
      QCommandLineOption qt(name, {});
      qt.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(qt);
    }
  }

  const bool parsed = parser.parse(rest.isEmpty() ? QStringList{program} : rest);
  // Help and version win over other mistakes, as users expect of them.
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    CommandLine result;
    result.mode = RunMode::Help;
    result.text = HelpText(parser, render || positions ? program + ' ' + command : program);
    return result;
  }
  if (parser.isSet(version)) {
    CommandLine result;
    result.mode = RunMode::Version;
    result.text = Std(program) + " " + ORRERY_VERSION + "\n";
    return result;
  }
  if (!parsed) return Failure(Std(parser.errorText()));
  if (!parser.positionalArguments().isEmpty()) {
    const QString first = parser.positionalArguments().first();
    return Failure(render || positions
                       ? "unexpected argument '" + Std(first) + "'"
                       : "unknown command '" + Std(first) + "' (commands: render, positions)");
  }

  std::string error;
  const auto date = Read<CalendarDate>(parser, o.date, ParseDate, error);
  const auto ticked = Read<std::vector<bool>>(
      parser, o.objects,
      [&catalogue](const std::string& text) { return SelectObjects(text, catalogue.names); },
      error);
  const auto scale = Read<double>(parser, o.scale, ParseScale, error);

  CommandLine result;
  if (!render && !positions) {
    const auto step = Read<std::int32_t>(
        parser, o.windowStep, [](const std::string& t) { return ParseDays(t, kMaxStep, true); },
        error);
    if (!error.empty()) return Failure(error);
    result.mode = RunMode::Window;
    result.window = {date, ticked, scale, parser.isSet(o.noBelts), step, parser.isSet(o.animate)};
    return result;
  }

  const auto to = Read<CalendarDate>(parser, o.to, ParseDate, error);
  const auto step = Read<std::int32_t>(
      parser, o.rangeStep, [](const std::string& t) { return ParseDays(t, kMaxStep, false); },
      error);
  const auto size = Read<PictureSize>(parser, o.size, ParseSize, error);
  if (!error.empty()) return Failure(error);

  DateRange dates;
  dates.from = date.value_or(today);
  dates.to = to.value_or(dates.from);
  dates.step = step.value_or(1);
  if (step && !to) return Failure("--step needs --to: a step makes sense only for a range");
  if (!dates.Contains(dates.from)) {
    return Failure("--to " + FormatDate(dates.to) + " lies " +
                   (dates.step > 0 ? "before" : "after") + " --date " + FormatDate(dates.from) +
                   ": the step must go toward it");
  }

  const std::vector<bool> objects = ticked.value_or(catalogue.defaultTicks);
  const double pxPerAu = scale.value_or(kDefaultScale);
  const PictureSize pictureSize = size.value_or(kDefaultSize);

  if (render) {
    const QString output = parser.value(o.output);
    if (!parser.isSet(o.output) || output.isEmpty()) {
      return Failure("render needs an output file: -o FILE");
    }
    result.mode = RunMode::Render;
    result.render = {dates, objects, !parser.isSet(o.noBelts), pxPerAu, pictureSize, Std(output)};
    // A bad file-name pattern is bad input: refuse it before anything is drawn.
    if (HasFrameField(result.render.output) || dates.from != dates.to) {
      const Parsed<FramePattern> pattern = FramePattern::Parse(result.render.output);
      if (!pattern) return Failure("-o: " + pattern.error);
    }
    return result;
  }

  TableFormat format = TableFormat::Tsv;
  if (parser.isSet(o.format)) {
    const QString name = parser.value(o.format);
    if (name == QLatin1String("csv")) {
      format = TableFormat::Csv;
    } else if (name == QLatin1String("json")) {
      format = TableFormat::Json;
    } else if (name != QLatin1String("tsv")) {
      return Failure("--format: '" + Std(name) + "' is not one of tsv, csv, json");
    }
  }
  result.mode = RunMode::Positions;
  result.positions = {dates, objects, pxPerAu, pictureSize, format};
  return result;
}
