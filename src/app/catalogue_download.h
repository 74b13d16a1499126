#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/catalogue_store.h"
#include "catalogue/catalogue_sources.h"

class QNetworkAccessManager;
class QNetworkReply;
class GzipStream;

// How one download ended.
struct DownloadOutcome {
  enum class Kind { Updated, UpToDate, Failed, Cancelled };
  Kind kind = Kind::Failed;
  std::string message;  // one line, naming the source
};

struct DownloadRequest {
  ResolvedSource source;
  std::string url;             // where to ask: the table's, a setting's or --url
  int stallSeconds = 30;       // no data for this long ends the transfer
};

// One source fetched into its local copy without ever damaging it: the
// answer streams (inflated where the source is gzip) into a temporary file
// beside the copy, is read back by the orbit-file reader of its format, and
// only then takes the copy's place. Every failure removes the temporary
// file and leaves the copy and its note's validators as they were. Asks
// conditionally when a copy exists.
class CatalogueDownload : public QObject {
  Q_OBJECT

 public:
  CatalogueDownload(QNetworkAccessManager& network, DownloadRequest request, QObject* parent = nullptr);
  ~CatalogueDownload() override;

  void Start();
  // Ends the transfer; Finished follows with Kind::Cancelled.
  void Cancel();

 signals:
  // `total` is -1 while unknown.
  void Progress(std::int64_t received, std::int64_t total);
  void Finished(const DownloadOutcome& outcome);

 private:
  void TakeData();
  void Stalled();
  void TransferEnded();
  DownloadOutcome Conclude();
  DownloadOutcome Fail(const std::string& cause);
  void End(DownloadOutcome outcome);
  void DropTemporary();
  bool IsLookup() const;

  QNetworkAccessManager& network_;
  DownloadRequest request_;
  QNetworkReply* reply_ = nullptr;
  QTimer stallTimer_;
  std::unique_ptr<GzipStream> gzip_;
  int fd_ = -1;
  std::string temporary_;
  std::string failure_;  // set by a failure found while the data flows
  bool cancelled_ = false;
  bool ended_ = false;
  std::int64_t received_ = 0;
  std::int64_t written_ = 0;
  std::string refusalBody_;  // the start of an SBDB lookup's error answer, which says why
};

// Runs one download to its end on an event loop of the calling thread
// (which needs no other): `stopAsked` is polled and ends the transfer when
// true; `progress` hears the bytes as they come. The network manager is
// made on this thread too, so any thread may call it.
DownloadOutcome RunDownload(const DownloadRequest& request, const std::function<bool()>& stopAsked,
                            const std::function<void(std::int64_t received, std::int64_t total)>& progress);

// Why `source` is not asked now: its last request was less than a minute
// ago (servers ask clients to space their requests); empty when it may be.
std::string AskedTooRecently(const ResolvedSource& source);

// The User-Agent: the program and its version, as servers ask clients to say.
QByteArray CatalogueUserAgent();
