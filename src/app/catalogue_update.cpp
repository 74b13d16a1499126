#include "app/catalogue_update.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "app/catalogue_download.h"
#include "app/catalogue_store.h"
#include "app/command_error.h"
#include "app/progress_line.h"
#include "app/stop_signals.h"
#include "canvas/qt_text.h"

namespace {

std::string Megabytes(std::int64_t bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return text;
}

// "comets: 12.3 MB of 70.1 MB, 2.1 MB/s" rewritten in place on a terminal.
class TransferLine {
 public:
  explicit TransferLine(std::string name) : name_(std::move(name)) {}
  void Show(std::int64_t received, std::int64_t total) {
    const qint64 now = clock_.elapsed();
    if (now - shownAt_ < 100 && received != total) return;
    shownAt_ = now;
    const double rate = now > 0 ? static_cast<double>(received) * 1000.0 / static_cast<double>(now) : 0.0;
    std::string text = name_ + ": " + Megabytes(received);
    if (total > 0) text += " of " + Megabytes(total);
    text += ", " + Megabytes(static_cast<std::int64_t>(rate)) + "/s";
    std::fprintf(stderr, "\r%s\033[K", text.c_str());
    std::fflush(stderr);
    shown_ = true;
  }
  void End() {
    if (shown_) std::fprintf(stderr, "\r\033[K");
    shown_ = false;
  }

 private:
  std::string name_;
  QElapsedTimer clock_ = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  qint64 shownAt_ = -1000;
  bool shown_ = false;
};

}  // namespace

void WriteUpdateChoices(std::ostream& out) {
  out << "No catalogue is downloaded yet. Choose the sources by name:\n\n";
  for (const CatalogueSource& source : kCatalogueSources) {
    out << "  " << source.name << std::string(10 - source.name.size(), ' ') << source.what << "\n";
  }
  out << "  sbdb:DESIGNATION  one object from JPL's Small-Body Database, e.g. sbdb:2P\n\n"
      << "for example: orrery update comets nea\n";
}

void WriteCatalogueSources(std::ostream& out) {
  out << "name\tdownloaded\tbytes\tbodies\turl\n";
  for (const std::string& name : [] {
         std::vector<std::string> names;
         for (const CatalogueSource& row : kCatalogueSources) names.emplace_back(row.name);
         for (const std::string& name : DownloadedSourceNames()) {
           if (!FindCatalogueSource(name)) names.push_back(name);
         }
         return names;
       }()) {
    const Result<ResolvedSource> source = ResolveCatalogueSource(name);
    if (!source) continue;
    const QFileInfo copy(CopyPath(*source));
    const std::optional<CopyNote> note = ReadCopyNote(*source);
    if (copy.exists() && note && !note->downloaded.empty()) {
      out << name << '\t' << note->downloaded << '\t' << copy.size() << '\t' << note->bodies << '\t'
          << note->url << '\n';
    } else {
      out << name << "\t-\t-\t-\t" << ConfiguredUrl(*source) << '\n';
    }
  }
}

int RunUpdate(const UpdateJob& job, std::ostream& out, const std::function<void(const std::string&)>& say) {
  int argc = 1;
  char program[] = "orrery";
  char* argv[] = {program, nullptr};
  QCoreApplication app(argc, argv);
  const StopSignals stopSignals;
  QNetworkProxyFactory::setUseSystemConfiguration(true);

  std::vector<std::string> names = job.names;
  if (names.empty()) {
    names = DownloadedSourceNames();
    if (names.empty()) {
      WriteUpdateChoices(out);
      return 0;
    }
  }
  // Every name is checked before anything is asked.
  std::vector<ResolvedSource> sources;
  for (const std::string& name : names) {
    Result<ResolvedSource> source = ResolveCatalogueSource(name);
    if (!source) {
      say(source.Reason());
      return kExitBadInput;
    }
    sources.push_back(std::move(source).Value());
  }

  int status = 0;
  for (const ResolvedSource& source : sources) {
    if (const std::string tooSoon = AskedTooRecently(source); !job.force && !tooSoon.empty()) {
      say(tooSoon + " (--force asks now)");
      continue;
    }
    DownloadRequest request{source, job.url.empty() ? ConfiguredUrl(source) : job.url, job.stallSeconds};
    TransferLine line(source.name);
    const bool showProgress = StandardErrorIsTerminal();
    const DownloadOutcome outcome = RunDownload(
        request, [] { return StopSignals::Caught() != 0; },
        [&](std::int64_t received, std::int64_t total) {
          if (showProgress) line.Show(received, total);
        });
    line.End();
    switch (outcome.kind) {
      case DownloadOutcome::Kind::Updated:
      case DownloadOutcome::Kind::UpToDate:
        out << outcome.message << '\n';
        break;
      case DownloadOutcome::Kind::Failed:
        say(outcome.message);
        status = kExitFailed;
        break;
      case DownloadOutcome::Kind::Cancelled:
        say(outcome.message);
        return 128 + StopSignals::Caught();
    }
    if (StopSignals::Caught() != 0) return 128 + StopSignals::Caught();
  }
  return status;
}
