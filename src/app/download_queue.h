#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

#include "app/catalogue_download.h"
#include "threads/worker_pool.h"

// Downloads run one after another on a thread of their own, so that
// neither the transfer nor the check of a large answer holds up the window.
// What they say comes back on the thread that owns the queue.
class DownloadQueue final : public QObject {
  Q_OBJECT

 public:
  explicit DownloadQueue(QObject* parent = nullptr);
  // Stops the transfer under way and waits for it to end.
  ~DownloadQueue() override;

  // Queues the downloads; false (and nothing queued) while others run.
  bool Start(std::vector<DownloadRequest> requests);
  // Ends the transfer under way and drops those not begun; Ended follows
  // with Kind::Cancelled for the one under way.
  void Cancel();
  bool Busy() const { return busy_; }

 signals:
  void Progress(const QString& name, qint64 received, qint64 total);
  void Ended(const QString& name, int kind, const QString& message);  // kind: DownloadOutcome::Kind
  void AllEnded();

 private:
  std::atomic<bool> stop_{false};
  bool busy_ = false;
  WorkerPool pool_{1};  // last: joined first, while what its task uses is still there
};
