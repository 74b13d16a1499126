#include "model/population_loading.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "catalogue/line_blocks.h"
#include "catalogue/line_reader.h"
#include "catalogue/orbit_line_formats.h"
#include "threads/thread_count.h"
#include "threads/worker_pool.h"

namespace {

constexpr std::size_t kBatchRows = 4096;
constexpr std::size_t kBatchesInFlight = 4;

// A reading stopped by the system: what was read goes, at once.
PopulationLoad FailedLoad(Population& population, std::string why) {
  population.Clear();
  PopulationLoad load;
  load.report.error = std::move(why);
  load.outOfResources = true;
  return load;
}

// A file with more bodies than the columns can hold.
PopulationLoad TooManyBodies(Population& population, const Status& stored) {
  return FailedLoad(population, "too many orbits to hold (" + stored.Reason() + ")");
}

// Batches of rows handed from the reading thread to the storing one; used
// batches go back to be filled again, so that their strings keep their
// buffers.
class BatchQueue {
 public:
  using Batch = std::vector<OrbitRow>;

  // Does nothing once the storing side has given up.
  void Push(Batch batch) {
    std::unique_lock lock(mutex_);
    roomFree_.wait(lock, [&] { return full_.size() < kBatchesInFlight || abandoned_; });
    if (abandoned_) return;
    full_.push_back(std::move(batch));
    rowsReady_.notify_one();
  }
  // Either side stops: the other must not wait for it any longer.
  void Abandon() {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    full_.clear();
    rowsReady_.notify_all();
    roomFree_.notify_all();
  }
  bool Abandoned() {
    std::lock_guard lock(mutex_);
    return abandoned_;
  }
  void Finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
    rowsReady_.notify_one();
  }
  // False once everything pushed has been taken and Finish was called.
  bool Pop(Batch& batch) {
    std::unique_lock lock(mutex_);
    rowsReady_.wait(lock, [&] { return !full_.empty() || finished_ || abandoned_; });
    if (full_.empty() || abandoned_) return false;
    batch = std::move(full_.front());
    full_.pop_front();
    roomFree_.notify_one();
    return true;
  }
  void GiveBack(Batch batch) {
    std::lock_guard lock(mutex_);
    empty_.push_back(std::move(batch));
  }
  Batch TakeEmpty() {
    std::lock_guard lock(mutex_);
    if (empty_.empty()) return {};
    Batch batch = std::move(empty_.back());
    empty_.pop_back();
    return batch;
  }

 private:
  std::mutex mutex_;
  std::condition_variable rowsReady_, roomFree_;  // on mutex_
  // All guarded by mutex_.
  std::deque<Batch> full_;    // filled, waiting to be stored
  std::vector<Batch> empty_;  // stored, to be filled again
  bool finished_ = false;
  bool abandoned_ = false;
};

// Stops a reading at the next chunk once the progress callback says so, so
// that Cancel is heeded in the middle of a line too (a line of gigabytes is
// skipped, not ended, before the readers look at progress again).
class StoppableSource final : public ByteSource {
 public:
  // `stopped` is set once the callback said stop; it outlives this source.
  StoppableSource(std::unique_ptr<ByteSource> source, OrbitReadProgress progress, bool& stopped)
      : source_(std::move(source)), progress_(std::move(progress)), stopped_(stopped) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (stopped_) return 0;
    if (progress_ && !progress_(source_->ConsumedBytes())) {
      stopped_ = true;
      return 0;
    }
    return source_->Read(buffer, capacity);
  }
  const std::string& Error() const override { return source_->Error(); }
  std::uint64_t ConsumedBytes() const override { return source_->ConsumedBytes(); }

 private:
  std::unique_ptr<ByteSource> source_;
  OrbitReadProgress progress_;
  bool& stopped_;
};

// Rows one at a time, for the formats other than MPCORB: one thread reads
// and checks them while another stores them.
PopulationLoad LoadRowByRow(OpenedOrbitSource opened, Population& population, std::size_t keepBodies,
                            std::uint64_t firstOrdinal, const OrbitReadProgress& progress) {
  PopulationLoad load;
  BatchQueue queue;
  // However this reading ends, the storer is stopped and joined before the
  // queue and the population it uses can go.
  struct JoinStorer {
    BatchQueue& queue;
    std::thread& storer;
    ~JoinStorer() {
      if (std::uncaught_exceptions() > 0) queue.Abandon();
      queue.Finish();
      storer.join();
    }
  };
  std::exception_ptr storeFailure;
  Status stored = Status::Ok();
  std::thread storer([&] {
    try {
      BatchQueue::Batch batch;
      while (queue.Pop(batch)) {
        for (const OrbitRow& row : batch) {
          // Elements that describe no orbit are left out, as from MPCORB.
          const Result<Population::PreparedOrbit> prepared = Population::Prepare(row);
          if (!prepared) continue;
          const Population::Prepared& body = prepared->body;
          stored = population.AppendPrepared(body, row.name, row.designation, prepared->unbound);
          if (!stored) break;
        }
        if (!stored) {
          queue.Abandon();
          return;
        }
        queue.GiveBack(std::move(batch));
      }
    } catch (...) {
      storeFailure = std::current_exception();
      queue.Abandon();
    }
  });
  bool stopped = false;
  {
    JoinStorer joinStorer{queue, storer};
    if (opened.plain) {
      opened.plain = std::make_unique<StoppableSource>(
          std::move(opened.plain),
          // A storer that gave up ends the reading as well.
          [&](std::uint64_t bytes) { return !queue.Abandoned() && (!progress || progress(bytes)); }, stopped);
    }
    BatchQueue::Batch filling;
    std::size_t used = 0;
    std::uint64_t ordinal = firstOrdinal;
    load.report = ReadOpenedOrbits(
        std::move(opened),
        [&](const OrbitRow& row) {
          if (load.firstBodies.size() < keepBodies) load.firstBodies.push_back(LoadedBodyOf(row, ordinal));
          ++ordinal;
          if (used == filling.size()) filling.emplace_back();
          filling[used++] = row;  // copies into the row's kept string buffers
          if (used == kBatchRows) {
            filling.resize(used);
            queue.Push(std::move(filling));
            filling = queue.TakeEmpty();
            used = 0;
          }
        },
        progress);
    filling.resize(used);
    if (used > 0) queue.Push(std::move(filling));
  }
  if (storeFailure) std::rethrow_exception(storeFailure);
  if (!stored) return TooManyBodies(population, stored);
  if (stopped) {
    load.report.cancelled = true;
    load.report.error.clear();
  }
  return load;
}

// One block of MPCORB lines and what a parsing thread made of it.
struct ParsedBlock {
  LineBlock lines;
  std::uint64_t lineCount = 0;  // lines of lines.Text()
  std::vector<Population::Prepared> bodies;
  std::vector<std::uint64_t> hashes;       // of each body's designation
  std::vector<std::uint32_t> textStarts;   // each body's name, then designation, in `text`
  std::vector<std::uint32_t> lineStarts;   // each body's line in lines.Text(), to read it again
  std::vector<std::uint32_t> unprepared;   // bodies whose elements describe no orbit
  std::vector<Population::Unbound> unbound;  // for the bodies marked unbound, in order
  std::string text;
  std::uint64_t skipped = 0;
  std::vector<SkippedRow> firstSkipped;  // line numbers within the block, from 1
  bool parsed = false;  // guarded by BlockParsers' mutex; the parsing thread's until set
  std::exception_ptr failure;  // what stopped the parsing (memory running out)
  bool compressed = false;  // of a gzip stream, whose last line is whole when it is there

  void Clear() {
    lineCount = skipped = 0;
    bodies.clear(), hashes.clear(), textStarts.clear(), lineStarts.clear(), unprepared.clear();
    unbound.clear(), text.clear(), firstSkipped.clear();
    parsed = false;
    failure = nullptr;
  }
};

// A line of a block without its end ("\n", "\r\n" or "\r"). Sets `cut` for a
// line longer than a line reader keeps.
std::string_view LineOf(std::string_view text, std::size_t start, std::size_t& next, bool& cut) {
  const char* textEnd = text.data() + text.size();
  const char* end = FindLineEnd(text.data() + start, textEnd);
  const std::size_t stop = end ? static_cast<std::size_t>(end - text.data()) : text.size();
  next = end ? static_cast<std::size_t>(AfterLineEnd(end, textEnd) - text.data()) : stop;
  std::string_view line = text.substr(start, stop - start);
  cut = line.size() > LineReader::kMaxLineBytes;
  return line.substr(0, LineReader::kMaxLineBytes);
}

void ParseBlock(ParsedBlock& block) {
  const std::string_view text = block.lines.Text();
  OrbitRow row;
  for (std::size_t start = 0, next = 0; start < text.size(); start = next) {
    bool cut = false;
    const std::string_view line = LineOf(text, start, next, cut);
    ++block.lineCount;
    // Only the stream's last line can end a block without a line end.
    const bool unended = !block.compressed && next == text.size() && start + line.size() == next && !cut;
    const Result<OrbitLineKind> read = ReadOrbitLine(line, cut, OrbitFileFormat::Mpcorb, row, unended);
    if (!read) {
      ++block.skipped;
      if (block.firstSkipped.size() < RowCollector::kReportedRows) {
        block.firstSkipped.push_back({block.lineCount, read.Reason(), {}, {}});
      }
      continue;
    }
    if (*read == OrbitLineKind::Blank) continue;
    const auto index = static_cast<std::uint32_t>(block.bodies.size());
    const Result<Population::PreparedOrbit> orbit = Population::Prepare(row);
    Population::Prepared prepared;
    if (!orbit) {
      block.unprepared.push_back(index);
    } else {
      prepared = orbit->body;
      if (prepared.unbound) block.unbound.push_back(orbit->unbound);
    }
    block.bodies.push_back(prepared);
    block.hashes.push_back(DesignationHash(row.designation));
    block.textStarts.push_back(static_cast<std::uint32_t>(block.text.size()));
    block.lineStarts.push_back(static_cast<std::uint32_t>(start));
    block.text.append(row.name, 0, prepared.nameLength);
    block.text.append(row.designation, 0, prepared.designationLength);
  }
}

// Blocks parsed on a pool's threads as they are posted. The blocks posted
// must outlive it.
class BlockParsers {
 public:
  // Fewer threads when no more can start; with none, a block is parsed at
  // once when it is posted.
  explicit BlockParsers(int threads) : pool_(ThreadCountOr(threads)) {}
  // Blocks still waiting are left; those being parsed are finished.
  ~BlockParsers() { pool_.DropQueued(); }
  std::size_t Size() const { return static_cast<std::size_t>(pool_.Threads()); }
  void Post(ParsedBlock* block) {
    pool_.Post([this, block](int) {
      try {
        ParseBlock(*block);
      } catch (...) {
        block->failure = std::current_exception();
      }
      {
        std::lock_guard lock(mutex_);
        block->parsed = true;
      }
      parsed_.notify_all();
    });
  }
  void WaitFor(const ParsedBlock& block) {
    std::unique_lock lock(mutex_);
    parsed_.wait(lock, [&] { return block.parsed; });
  }

 private:
  // A block's `parsed` is written and read under mutex_; the rest of a
  // posted block belongs to the thread parsing it until `parsed` is set.
  std::mutex mutex_;
  std::condition_variable parsed_;  // on mutex_: a block's `parsed` was set
  WorkerPool pool_;                 // last: joined before what its tasks use goes
};

}  // namespace


namespace {

// The bodies of a parsed block, in order, into the population: repeats
// dropped, bad rows reported with their line numbers in the file.
class BlockMerger {
 public:
  BlockMerger(Population& population, PopulationLoad& load, std::size_t keepBodies, std::uint64_t firstOrdinal,
              std::size_t expectedRows)
      : population_(population), load_(load), keepBodies_(keepBodies), ordinal_(firstOrdinal) {
    // Only a guess from the file's size: without the room the set grows.
    try {
      seen_.Reserve(expectedRows);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
  }

  // Fails once the columns can hold no more names.
  Status Merge(const ParsedBlock& block) {
    OrbitFileReport& report = load_.report;
    lines_ += block.lines.droppedLines;
    for (const SkippedRow& bad : block.firstSkipped) {
      if (report.firstSkipped.size() < RowCollector::kReportedRows) {
        report.firstSkipped.push_back({lines_ + bad.line, bad.reason, bad.name, bad.designation});
      }
    }
    report.skipped += block.skipped;
    lines_ += block.lineCount;

    constexpr std::size_t kAhead = 32;  // hash slots asked for ahead of their turn
    const std::size_t count = block.bodies.size();
    for (std::size_t i = 0; i < std::min(kAhead, count); ++i) seen_.Prefetch(block.hashes[i]);
    chosen_.clear();
    for (std::size_t i = 0; i < count; ++i) {
      if (i + kAhead < count) seen_.Prefetch(block.hashes[i + kAhead]);
      if (!seen_.Insert(block.hashes[i])) {
        ++report.duplicates;
        continue;
      }
      ++report.rows;
      if (load_.firstBodies.size() < keepBodies_) KeepBody(block, i);
      ++ordinal_;
      chosen_.push_back(static_cast<std::uint32_t>(i));
    }
    // The usual block, every orbit bound and prepared, a column at a time.
    if (block.unbound.empty() && block.unprepared.empty()) {
      return population_.AppendPreparedBound(block.bodies, chosen_, block.text, block.textStarts);
    }
    std::size_t unbound = 0, unprepared = 0, next = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Population::Prepared& body = block.bodies[i];
      const bool prepared = unprepared == block.unprepared.size() || block.unprepared[unprepared] != i;
      if (!prepared) ++unprepared;
      const Population::Unbound* orbit = prepared && body.unbound ? &block.unbound[unbound++] : nullptr;
      if (next == chosen_.size() || chosen_[next] != i) continue;  // a repeat
      ++next;
      if (!prepared) continue;
      const std::string_view text = std::string_view(block.text).substr(block.textStarts[i]);
      Status added = population_.AppendPrepared(body, text.substr(0, body.nameLength),
                                                text.substr(body.nameLength, body.designationLength),
                                                orbit ? *orbit : Population::Unbound{});
      if (!added) return added;
    }
    return Status::Ok();
  }

 private:
  // The few first bodies, read again from their lines.
  void KeepBody(const ParsedBlock& block, std::size_t i) {
    std::size_t next = 0;
    bool cut = false;
    const std::string_view line = LineOf(block.lines.Text(), block.lineStarts[i], next, cut);
    if (ParseMpcorbLine(line, row_)) load_.firstBodies.push_back(LoadedBodyOf(row_, ordinal_));
  }

  Population& population_;
  PopulationLoad& load_;
  std::size_t keepBodies_;
  std::uint64_t ordinal_;
  std::uint64_t lines_ = 0;  // lines of the file before the next block
  DesignationSet seen_;
  std::vector<std::uint32_t> chosen_;  // the bodies of a block that are no repeats
  OrbitRow row_;
};

// MPCORB text in blocks: this thread reads them and merges the parsed
// ones in order while the parsing threads work on the next few.
PopulationLoad LoadMpcorbBlocks(OpenedOrbitSource opened, Population& population, std::size_t keepBodies,
                                std::uint64_t firstOrdinal, const OrbitReadProgress& progress,
                                const PopulationLoadOptions& options) {
  PopulationLoad load;
  load.report.format = opened.format;
  const bool compressed = opened.compressed;
  bool stopped = false;
  StoppableSource whole(std::make_unique<PeekedSource>(std::move(opened.head), std::move(opened.plain)), progress,
                        stopped);
  LineBlockCutter cutter(whole, options.blockBytes, opened.headerLines);
  BlockMerger merger(population, load, keepBodies, firstOrdinal, options.expectedRows);
  {
    // Before the parsers: a merge that throws leaves the blocks until the
    // threads writing into them have stopped.
    std::deque<std::unique_ptr<ParsedBlock>> queued, spare;
    BlockParsers parsers(options.threads);
    const std::size_t inFlight = parsers.Size() + 2;
    bool reading = true;
    for (;;) {
      if (reading && queued.size() < inFlight) {
        std::unique_ptr<ParsedBlock> block;
        if (spare.empty()) {
          block = std::make_unique<ParsedBlock>();
        } else {
          block = std::move(spare.front());
          spare.pop_front();
          block->Clear();
        }
        const bool more = cutter.Next(block->lines);
        if (stopped) load.report.cancelled = true;  // the block may end in the middle of a line
        if (!more || stopped) {
          reading = false;
        } else {
          block->compressed = compressed;
          parsers.Post(block.get());
          queued.push_back(std::move(block));
        }
        if (reading && progress && !progress(whole.ConsumedBytes())) {
          load.report.cancelled = true;
          reading = false;
        }
        continue;
      }
      if (queued.empty()) break;
      parsers.WaitFor(*queued.front());
      if (queued.front()->failure) std::rethrow_exception(queued.front()->failure);
      if (!load.report.cancelled) {
        if (const Status merged = merger.Merge(*queued.front()); !merged) return TooManyBodies(population, merged);
      }
      spare.push_back(std::move(queued.front()));
      queued.pop_front();
    }
  }
  ConcludeOrbitReport(load.report, whole.Error());
  return load;
}

}  // namespace

PopulationLoad LoadPopulation(std::unique_ptr<ByteSource> source, Population& population, std::size_t keepBodies,
                              std::uint64_t firstOrdinal, const OrbitReadProgress& progress,
                              const PopulationLoadOptions& options) {
  PopulationLoad load;
  try {
    OpenedOrbitSource opened = OpenOrbitSource(std::move(source));
    if (opened.error.empty() && options.expectedRows > 0) {
      // Room sized by the file, made only once it is known to be an orbit
      // file (a sparse terabyte of zeros is not): only a guess, so a
      // reading goes on without it when there is not that much memory.
      try {
        population.Reserve(population.Size() + options.expectedRows, options.expectedRows * 16);
      } catch (const std::bad_alloc&) {
        population.ShrinkToFit();
      } catch (const std::length_error&) {
        population.ShrinkToFit();
      }
    }
    if (opened.error.empty() && opened.format == OrbitFileFormat::Mpcorb) {
      load = LoadMpcorbBlocks(std::move(opened), population, keepBodies, firstOrdinal, progress, options);
    } else {
      load = LoadRowByRow(std::move(opened), population, keepBodies, firstOrdinal, progress);
    }
    // Spare room left by an estimate far above the rows found goes back; a
    // little is kept rather than copy every column once more.
    const std::size_t bodies = std::max<std::size_t>(population.Size(), 1);
    if (population.BytesUsed() / bodies > 80) population.ShrinkToFit();
    return load;
  } catch (const std::bad_alloc&) {
    return FailedLoad(population, "not enough memory to hold its orbits");
  } catch (const std::length_error&) {
    return FailedLoad(population, "not enough memory to hold its orbits");
  } catch (const std::system_error& e) {
    // A reading thread that cannot start (too many threads, or no memory
    // for its stack).
    return FailedLoad(population,
                      std::string("no reading thread could start, for want of memory or threads (") + e.what() + ")");
  }
}

PopulationLoad LoadPopulation(const std::string& path, Population& population, std::size_t keepBodies,
                              std::uint64_t firstOrdinal, const OrbitReadProgress& progress) {
  auto file = std::make_unique<FileSource>(path);
  if (!file->Error().empty()) {
    PopulationLoad load;
    load.report.error = file->Error();
    return load;
  }
  PopulationLoadOptions options;
  // Room for the rows a plain MPCORB file of this size holds (about 203
  // bytes each), so that the columns need not double and copy as they grow.
  // A sparse or padded file can claim far more: the guess stays well within
  // what the machine's memory could hold (some 100 bytes a body).
  struct stat status = {};
  if (::stat(path.c_str(), &status) == 0 && status.st_size > 0) {
    options.expectedRows = static_cast<std::size_t>(status.st_size) / 200 + 16;
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageBytes = ::sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageBytes > 0) {
      const std::size_t mostRows = static_cast<std::size_t>(pages) / 1024 * static_cast<std::size_t>(pageBytes);
      options.expectedRows = std::min(options.expectedRows, mostRows);
    }
  }
  return LoadPopulation(std::move(file), population, keepBodies, firstOrdinal, progress, options);
}
