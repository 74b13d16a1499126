#include "app/download_queue.h"

#include <QMetaObject>
#include <QPointer>

#include "canvas/qt_text.h"

DownloadQueue::DownloadQueue(QObject* parent) : QObject(parent) {}

DownloadQueue::~DownloadQueue() {
  stop_ = true;
  pool_.DropQueued();
}

bool DownloadQueue::Start(std::vector<DownloadRequest> requests) {
  if (busy_) return false;
  busy_ = true;
  stop_ = false;
  pool_.Post([this, requests = std::move(requests)](int) {
    for (const DownloadRequest& request : requests) {
      if (stop_) break;
      const QString name = QString::fromStdString(request.source.name);
      const DownloadOutcome outcome = RunDownload(
          request, [this] { return stop_.load(); },
          [this, name](std::int64_t received, std::int64_t total) {
            emit Progress(name, received, total);
          });
      const QString message = QString::fromStdString(outcome.message);
      QMetaObject::invokeMethod(
          this,
          [this, name, kind = static_cast<int>(outcome.kind), message] {
            emit Ended(name, kind, message);
          },
          Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
          busy_ = false;
          emit AllEnded();
        },
        Qt::QueuedConnection);
  });
  return true;
}

void DownloadQueue::Cancel() { stop_ = true; }
