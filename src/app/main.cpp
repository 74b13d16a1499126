#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QSettings>
#include <QTranslator>
#include <csignal>
#include <cstdio>
#include <new>
#include <optional>

#include "about/about_box.h"
#include "app/loaded_selection.h"
#include "app/argument_text.h"
#include "app/catalogue_list.h"
#include "app/catalogue_snapshot.h"
#include "app/catalogue_update.h"
#include "app/catalogue_window.h"
#include "app/command_error.h"
#include "app/command_line.h"
#include "app/descriptor_stream.h"
#include "app/display_check.h"
#include "app/headless_render.h"
#include "app/positions_table.h"
#include "app/progress_line.h"
#include "app/requested_bodies.h"
#include "app/quit_on_signal.h"
#include "app/step_log.h"
#include "app/stop_signals.h"
#include "app/terminal_text.h"
#include "canvas/qt_text.h"
#include "view/control_panel.h"
#include "view/today.h"
#include "view/main_window.h"
#include "picture/product.h"
#include "picture/ui_language.h"

namespace {

constexpr char kNoDisplay[] = "cannot open a display: set DISPLAY or run a command such as render";

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << ArgumentText(argv[i]);
  return arguments;
}

// One line on standard error; what came from the user cannot steer the
// terminal.
void Say(const std::string& text) {
  std::fprintf(stderr, "orrery: %s\n", EscapeControls(text).c_str());
}

int Report(const CommandError& error) {
  if (error.Failed()) Say(error.message);
  return error.status;
}

// A headless command prints only its result and its errors: Qt's own
// diagnostics (font and platform notes) are dropped.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) Say(ToUtf8(message));
}

// Everything a command prints goes through one checked stream; a reader
// that went away (a closed pipe) ends the output quietly.
class StandardOutput {
 public:
  std::ostream& Stream() { return stream_; }
  CommandError Finish() {
    stream_.flush();
    const int error = buffer_.Error();
    if (error == 0 || error == EPIPE) return {};
    return {kExitFailed, "cannot write to standard output: " + SystemReason(error)};
  }

 private:
  DescriptorStreamBuf buffer_{1};
  std::ostream stream_{&buffer_};
};

int PrintText(const std::string& text) {
  StandardOutput out;
  out.Stream() << text;
  return Report(out.Finish());
}

// What the orbit files' rows left out, said on standard error as the
// window's status line says it.
void SayNotes(std::span<const LoadedFileReport> reports) {
  for (const std::string& note : SkippedRowsNotes(reports)) Say(note);
}

// Reads the orbit files' bodies a command names, before any output; says
// the files' notes, and the reason when a file or a name is refused.
bool ReadNamedBodies(const LoadedRequest& request, const std::vector<std::string>& extra,
                     RequestedBodies& requested) {
  const Status read = ReadRequestedBodies(request, extra, request.all, LoadBuiltInCatalogue(), requested);
  SayNotes(requested.reports);
  if (!read) Say(read.Reason());
  return static_cast<bool>(read);
}

int RunPositions(const PositionsJob& job) {
  // The named bodies of the orbit files are found, and the files checked,
  // before a line is written. Each file is read once, so that a pipe can be
  // one: the bodies that every date needs are kept from that reading.
  RequestedBodies requested;
  const bool centred = !job.loaded.centre.empty();
  const bool named = job.loaded.Any() && (!job.loaded.names.empty() || centred);
  if (named) {
    std::vector<std::string> extra;
    if (centred) extra.push_back(job.loaded.centre);
    if (!ReadNamedBodies(job.loaded, extra, requested)) return kExitBadInput;
  }
  LoadedSelection& chosen = requested.chosen;
  std::vector<LoadedBody>& every = requested.every;
  std::vector<LoadedFileReport>& reports = requested.reports;
  const LoadedBody* centre = centred ? &chosen.bodies.back() : nullptr;
  std::span<const LoadedBody> namedBodies(chosen.bodies.data(), job.loaded.names.size());
  StandardOutput out;
  const Status written =
      WritePositions(job, LoadBuiltInCatalogue(), out.Stream(), namedBodies, centre, named ? &every : nullptr, &reports);
  const int status = Report(out.Finish());
  if (!named) SayNotes(reports);
  if (!written) {
    Say(written.Reason());
    return kExitBadInput;
  }
  return status;
}

int RunEvents(const EventsJob& job) {
  // The bodies of the orbit files are read as positions reads them, all of
  // them before a line is written: every event needs each body's whole path.
  RequestedBodies requested;
  if (job.loaded.Any()) {
    std::vector<std::string> extra;
    if (!job.withLoaded.empty()) extra.push_back(job.withLoaded);
    if (!ReadNamedBodies(job.loaded, extra, requested)) return kExitBadInput;
  }
  StandardOutput out;
  const Status written = WriteEvents(job, LoadBuiltInCatalogue(), requested, out.Stream());
  const int status = Report(out.Finish());
  if (!written) {
    Say(written.Reason());
    return kExitBadInput;
  }
  return status;
}

int RunList(TableFormat format, const std::vector<std::string>& elementFiles) {
  StandardOutput out;
  std::vector<LoadedFileReport> reports;
  const Status written = WriteCatalogueList(LoadBuiltInCatalogue(), format, out.Stream(), elementFiles, &reports);
  const int status = Report(out.Finish());
  SayNotes(reports);
  if (!written) {
    Say(written.Reason());
    return kExitBadInput;
  }
  return status;
}

int RunRenderCommand(char* program, const RenderJob& job) {
  // Qt reads no option of ours: a value such as "-o -platform" stays a file name.
  int qtArgc = 1;
  char* qtArgv[] = {program, nullptr};
  try {
    QGuiApplication app(qtArgc, qtArgv);
    // Ctrl-C and SIGTERM stop the run between frames, so that no file is
    // left half-written; the status then tells which signal stopped it.
    const StopSignals stopSignals;
    RenderControl control;
    control.stopRequested = [] { return StopSignals::Caught() != 0; };
    control.showProgress = StandardErrorIsTerminal();
    control.note = Say;
    const CommandError error = RunRender(job, control);
    if (const int signal = StopSignals::Caught(); signal != 0 && error.Failed()) {
      Say(error.message);
      return 128 + signal;  // the shell's convention for a program ended by a signal
    }
    return Report(error);
  } catch (const std::bad_alloc&) {
    return Report({kExitFailed, NotEnoughMemory(job.size)});
  }
}

int RunWindow(int argc, char* argv[], const WindowOptions& options,
              const std::vector<std::string>& elementFiles, std::optional<StepLog>& stepLog) {
  if (stepLog) {
    if (const Status usable = stepLog->CheckPath(); !usable) {
      Say(usable.Reason());
      return kExitBadInput;
    }
  }
  // Qt aborts when no platform can start: say what is missing instead.
  if (!CanOpenDisplay(CurrentPlatformSettings(argc, argv))) {
    Say(kNoDisplay);
    return kExitFailed;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(ProductTitle());
  // Lets the desktop find the menu entry, and its icon, for this window.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileId));
  // The window speaks the user's language where it has a translation; the
  // commands' output stays the same in every language.
  QTranslator translator;
  if (LoadTranslation(translator, QLocale::system().uiLanguages())) {
    QCoreApplication::installTranslator(&translator);
  }
  // Qt's own dialogs (the file dialog, the message boxes' buttons) speak
  // the same language.
  QTranslator qtTranslator;
  if (LoadQtTranslation(qtTranslator, QLocale::system().uiLanguages())) {
    QCoreApplication::installTranslator(&qtTranslator);
  }

  MainWindow window;
  // The user's choices from the last run, in the standard place for this
  // program's settings; the command line's options then override them.
  window.UseSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                 QStringLiteral("orrery"),
                                                 QStringLiteral("orrery")));
  // The about button opens a fresh about box each time.
  window.SetAboutOpener([&window] { AboutBox::Open(&window); });
  ConnectCatalogues(window);
  if (stepLog) {
    // The clicked handler of the window runs first, so the timer's state
    // already tells whether this click started the animation.
    QObject::connect(window.Panel().AnimationButton(), &QPushButton::clicked, &window,
                     [&window, &stepLog] {
                       if (window.AnimationRunning()) stepLog->AnimationStarted();
                     });
    QuitEventLoopOnTerminationSignals();
  }
  window.show();
  window.Apply(options);
  QStringList paths;
  for (const std::string& file : elementFiles) paths << QString::fromStdString(file);
  // Once the window is up, so that a long load shows its progress over it:
  // the user's files of earlier runs, then those of the command line.
  QTimer::singleShot(0, &window, [&window, paths] {
    window.LoadRememberedFiles();
    if (!paths.isEmpty()) window.LoadOrbitFiles(paths);
  });
  if (stepLog && window.AnimationRunning()) stepLog->AnimationStarted();

  const int status = QApplication::exec();
  if (stepLog) {
    if (const Status written = stepLog->Write(window.StepsDelivered(), window.DragRedraws()); !written) {
      Say(written.Reason());
      return status == 0 ? kExitFailed : status;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  KeepStandardDescriptorsTaken();
  // Read once: without the variable nothing is measured.
  std::optional<StepLog> stepLog = StepLog::FromEnvironment();
  if (stepLog) CatchTerminationSignals();

  const bool headless = argc > 1 && IsHeadlessCommand(argv[1]);
  if (headless) {
    // Headless means headless, whatever platform the environment names.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    qInstallMessageHandler(QuietQtMessages);
  }

  const CommandLine commandLine =
      ParseCommandLine(ArgumentsOf(argc, argv), LoadBuiltInCatalogue(), Today());
  if (commandLine.mode != RunMode::Window) {
    // A write to a closed pipe fails with EPIPE instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
  }
  switch (commandLine.mode) {
    case RunMode::Help:
    case RunMode::Version:
      return PrintText(commandLine.text);
    case RunMode::Error:
      Say(commandLine.text);
      return kExitBadInput;
    case RunMode::Positions:
      return RunPositions(commandLine.positions);
    case RunMode::Events:
      return RunEvents(commandLine.events);
    case RunMode::List:
      return RunList(commandLine.listFormat, commandLine.listElements);
    case RunMode::Render:
      return RunRenderCommand(argv[0], commandLine.render);
    case RunMode::Update: {
      StandardOutput out;
      const int status = RunUpdate(commandLine.update, out.Stream(), Say);
      const int written = Report(out.Finish());
      return status != 0 ? status : written;
    }
    case RunMode::Catalogues: {
      StandardOutput out;
      WriteCatalogueSources(out.Stream());
      return Report(out.Finish());
    }
    case RunMode::Window:
      break;
  }
  if (!commandLine.warning.empty()) Say(commandLine.warning);
  return RunWindow(argc, argv, commandLine.window, commandLine.windowElements, stepLog);
}
