#include "app/catalogue_download.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include "app/command_error.h"
#include "canvas/qt_text.h"
#include "catalogue/orbit_file.h"
#include "catalogue/sbdb_json_reader.h"
#include "encode/posix_write.h"
#include "picture/product.h"

// A gzip stream inflated piece by piece as it arrives; members follow one
// another as gzip allows.
class GzipStream {
 public:
  GzipStream() { ready_ = inflateInit2(&z_, 16 + MAX_WBITS) == Z_OK; }
  ~GzipStream() { inflateEnd(&z_); }
  GzipStream(const GzipStream&) = delete;
  GzipStream& operator=(const GzipStream&) = delete;

  // Inflates `size` bytes, handing the output to `write` (which answers
  // false to stop); false with `error` set when the stream is bad.
  template <class Write>
  bool Feed(const char* data, std::size_t size, Write write, std::string& error) {
    if (!ready_) {
      error = "cannot start inflating";
      return false;
    }
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    z_.avail_in = static_cast<uInt>(size);
    while (z_.avail_in > 0) {
      if (ended_) {
        inflateReset(&z_);
        ended_ = false;
      }
      z_.next_out = out_;
      z_.avail_out = sizeof out_;
      const int status = inflate(&z_, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        error = "not a valid gzip stream";
        return false;
      }
      const std::size_t produced = sizeof out_ - z_.avail_out;
      if (produced > 0 && !write(reinterpret_cast<const char*>(out_), produced)) return false;
      if (status == Z_STREAM_END) ended_ = true;
      if (status == Z_BUF_ERROR && produced == 0) break;
    }
    return true;
  }
  bool Ended() const { return ended_; }

 private:
  z_stream z_{};
  Bytef out_[1 << 16];
  bool ready_ = false;
  bool ended_ = false;
};

namespace {

std::string HeaderText(const QNetworkReply& reply, const char* name) {
  return reply.rawHeader(name).toStdString();
}

// A header value from a note is sent only when it is one line of printable text.
bool IsHeaderValue(const std::string& value) {
  if (value.empty() || value.size() > 1024) return false;
  for (const unsigned char c : value) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string DayOf(const std::string& utc) { return utc.substr(0, 10); }

}  // namespace

QByteArray CatalogueUserAgent() {
  return QByteArray("orrery/") + kProductVersion + " (solar-system viewer; Qt " + qVersion() + ")";
}

CatalogueDownload::CatalogueDownload(QNetworkAccessManager& network, DownloadRequest request, QObject* parent)
    : QObject(parent), network_(network), request_(std::move(request)) {
  stallTimer_.setSingleShot(true);
  connect(&stallTimer_, &QTimer::timeout, this, &CatalogueDownload::Stalled);
}

CatalogueDownload::~CatalogueDownload() {
  if (reply_ != nullptr) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
  DropTemporary();
}

void CatalogueDownload::Start() {
  const QUrl url(QString::fromStdString(request_.url), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) ||
      url.host().isEmpty()) {
    // Queued, so that whoever started it is connected before it ends.
    QTimer::singleShot(0, this, [this] { End(Fail("'" + request_.url + "' is not an http or https URL")); });
    return;
  }
  const std::string target = ToUtf8(CopyPath(request_.source));
  if (!QDir().mkpath(CatalogueFolder())) {
    QTimer::singleShot(0, this, [this] { End(Fail("cannot create " + ToUtf8(CatalogueFolder()))); });
    return;
  }
  fd_ = CreateTemporaryBeside(target, temporary_);
  if (fd_ < 0) {
    const int error = errno;
    QTimer::singleShot(0, this, [this, error] {
      End(Fail("cannot create a file in " + ToUtf8(CatalogueFolder()) + ": " + SystemReason(error)));
    });
    return;
  }
  if (request_.source.gzip) gzip_ = std::make_unique<GzipStream>();

  QNetworkRequest ask(url);
  ask.setHeader(QNetworkRequest::UserAgentHeader, CatalogueUserAgent());
  ask.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  // The copy's validators, when there is a copy they describe and it came
  // from the same place.
  const std::optional<CopyNote> note = ReadCopyNote(request_.source);
  if (note && !note->downloaded.empty() && note->url == request_.url &&
      QFileInfo::exists(QString::fromStdString(target))) {
    if (IsHeaderValue(note->etag)) ask.setRawHeader("If-None-Match", QByteArray::fromStdString(note->etag));
    if (IsHeaderValue(note->lastModified)) {
      ask.setRawHeader("If-Modified-Since", QByteArray::fromStdString(note->lastModified));
    }
  }
  reply_ = network_.get(ask);
  connect(reply_, &QNetworkReply::readyRead, this, &CatalogueDownload::TakeData);
  connect(reply_, &QNetworkReply::finished, this, &CatalogueDownload::TransferEnded);
  connect(reply_, &QNetworkReply::downloadProgress, this,
          [this](qint64, qint64 total) { emit Progress(received_, total > 0 ? total : -1); });
  stallTimer_.start(request_.stallSeconds * 1000);
}

void CatalogueDownload::Cancel() {
  cancelled_ = true;
  if (reply_ != nullptr) reply_->abort();  // finished follows
}

void CatalogueDownload::Stalled() {
  failure_ = "no data for " + std::to_string(request_.stallSeconds) + " s (stalled transfer)";
  if (reply_ != nullptr) reply_->abort();
}

void CatalogueDownload::TakeData() {
  stallTimer_.start(request_.stallSeconds * 1000);
  const QByteArray data = reply_->readAll();
  received_ += data.size();
  if (!failure_.empty()) return;
  // Only a success's body is kept; an error page is not an orbit file.
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 200 && status != 0) {
    // JPL's database answers several matches with 300 and their list.
    constexpr qsizetype kRefusalBytes = 1 << 16;
    if (IsLookup() && refusalBody_.size() < kRefusalBytes) refusalBody_ += data.left(kRefusalBytes).toStdString();
    return;
  }
  const auto write = [this](const char* bytes, std::size_t size) {
    if (const int error = WriteAll(fd_, bytes, size); error != 0) {
      failure_ = "cannot write " + temporary_ + ": " + SystemReason(error);
      return false;
    }
    written_ += static_cast<std::int64_t>(size);
    return true;
  };
  bool ok = true;
  if (gzip_) {
    std::string error;
    ok = gzip_->Feed(data.constData(), static_cast<std::size_t>(data.size()), write, error);
    if (!ok && failure_.empty()) failure_ = "the answer is " + error;
  } else {
    ok = write(data.constData(), static_cast<std::size_t>(data.size()));
  }
  if (!ok) reply_->abort();
}

void CatalogueDownload::TransferEnded() {
  stallTimer_.stop();
  if (reply_ == nullptr) return;
  // The last bytes may come with the end.
  if (reply_->bytesAvailable() > 0 && failure_.empty() && !cancelled_) TakeData();
  End(Conclude());
}

DownloadOutcome CatalogueDownload::Conclude() {
  const std::string& name = request_.source.name;
  // A request was made: the next may come a minute later, whatever came of this one.
  CopyNote note = ReadCopyNote(request_.source).value_or(CopyNote{});
  const CopyNote before = note;
  note.askedAt = QDateTime::currentSecsSinceEpoch();
  note.name = name;
  const auto keepAsked = [&] {
    CopyNote asked = before;
    asked.name = name;
    asked.askedAt = note.askedAt;
    (void)WriteCopyNote(request_.source, asked);
  };
  keepAsked();

  if (cancelled_) return {DownloadOutcome::Kind::Cancelled, name + ": stopped; the local copy is as it was"};
  if (!failure_.empty()) return Fail(failure_);
  const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply_->error() != QNetworkReply::NoError && status == 0) {
    return Fail(ToUtf8(reply_->errorString()));
  }
  if (status == 304) {
    return {DownloadOutcome::Kind::UpToDate,
            name + ": up to date (downloaded " + DayOf(before.downloaded) + ")"};
  }
  if (status != 200) {
    if (!refusalBody_.empty()) {
      MemorySource answer(refusalBody_);
      RowCollector rows([](const OrbitRow&) {});
      // Only what JPL said; any other page says less than the status code.
      const Status said = ReadSbdbJson(answer, rows, {});
      if (!said && said.Reason().rfind("JPL's database: ", 0) == 0) return Fail(said.Reason());
    }
    const std::string reason = ToUtf8(reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return Fail("the server answered HTTP " + std::to_string(status) + (reason.empty() ? "" : " " + reason));
  }
  if (gzip_ && written_ > 0 && !gzip_->Ended()) return Fail("the gzip stream is cut off (an incomplete download)");
  if (written_ == 0) return Fail("the answer is empty");

  // Read back what was written, as the program will read it.
  char head[512];
  ssize_t got = -1;
  if (const int reader = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC); reader >= 0) {
    got = ::read(reader, head, sizeof head);
    ::close(reader);
  }
  std::string_view start(head, got > 0 ? static_cast<std::size_t>(got) : 0);
  while (!start.empty() && (start.front() == ' ' || start.front() == '\n' || start.front() == '\r' ||
                            start.front() == '\t')) {
    start.remove_prefix(1);
  }
  if (!start.empty() && start.front() == '<') return Fail("the answer is an HTML page, not an orbit file");
  if (fsync(fd_) != 0) return Fail("cannot write " + temporary_ + ": " + SystemReason(errno));
  const OrbitFileReport report = ReadOrbitFile(temporary_, [](const OrbitRow&) {});
  if (!report.error.empty()) return Fail("the answer is no usable orbit file: " + report.error);
  // A few bad rows are normal in a large catalogue; many mean a wrong file.
  if (report.skipped * 20 > report.rows + report.skipped) {
    return Fail("the answer has " + std::to_string(report.skipped) + " bad rows of " +
                std::to_string(report.rows + report.skipped) + " (more than 5 %)");
  }
  const std::string target = ToUtf8(CopyPath(request_.source));
  const int placed = PutInPlace(fd_, temporary_, target, false);
  fd_ = -1;
  if (placed != 0) return Fail("cannot put the copy in place: " + SystemReason(placed));
  temporary_.clear();

  note.url = request_.url;
  note.etag = HeaderText(*reply_, "ETag");
  note.lastModified = HeaderText(*reply_, "Last-Modified");
  note.downloaded = ToUtf8(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
  note.bytes = written_;
  note.bodies = report.rows;
  if (const Status saved = WriteCopyNote(request_.source, note); !saved) {
    return Fail("the copy is in place, but " + saved.Reason());
  }
  return {DownloadOutcome::Kind::Updated,
          name + ": " + std::to_string(report.rows) + " bodies, " + std::to_string(written_) + " bytes"};
}

DownloadOutcome CatalogueDownload::Fail(const std::string& cause) {
  return {DownloadOutcome::Kind::Failed, request_.source.name + ": " + cause};
}

void CatalogueDownload::End(DownloadOutcome outcome) {
  if (ended_) return;
  ended_ = true;
  DropTemporary();
  if (reply_ != nullptr) {
    reply_->deleteLater();
    reply_ = nullptr;
  }
  emit Finished(outcome);
}

void CatalogueDownload::DropTemporary() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

bool CatalogueDownload::IsLookup() const { return request_.source.name.rfind(kSbdbPrefix, 0) == 0; }

DownloadOutcome RunDownload(const DownloadRequest& request, const std::function<bool()>& stopAsked,
                            const std::function<void(std::int64_t, std::int64_t)>& progress) {
  QNetworkAccessManager network;
  CatalogueDownload download(network, request);
  QEventLoop loop;
  DownloadOutcome outcome;
  QObject::connect(&download, &CatalogueDownload::Finished, &loop, [&](const DownloadOutcome& ended) {
    outcome = ended;
    loop.quit();
  });
  if (progress) QObject::connect(&download, &CatalogueDownload::Progress, &loop, progress);
  // A stop is only noted where it is asked for; it ends the transfer here.
  QTimer stopWatch;
  QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
    if (stopAsked && stopAsked()) download.Cancel();
  });
  stopWatch.start(50);
  download.Start();
  loop.exec();
  return outcome;
}

std::string AskedTooRecently(const ResolvedSource& source) {
  constexpr std::int64_t kSecondsBetweenRequests = 60;
  const std::optional<CopyNote> note = ReadCopyNote(source);
  const std::int64_t since = QDateTime::currentSecsSinceEpoch() - (note ? note->askedAt : 0);
  if (!note || since < 0 || since >= kSecondsBetweenRequests) return {};
  return source.name + ": asked " + std::to_string(since) + " s ago; at most one request a minute";
}
