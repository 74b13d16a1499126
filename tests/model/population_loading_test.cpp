#include "model/population_loading.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/line_blocks.h"
#include "catalogue/line_reader.h"
#include "orbit_line_rows.h"

namespace {

// Ceres's row from MPCORB.DAT, with its number, mean anomaly and name
// changed to make many distinct bodies.
std::string Row(int number, double meanAnomaly) { return NumberedMpcorbRow(number, meanAnomaly); }

// A catalogue with everything a reader meets: a byte-order mark and a
// header, CRLF ends, blank lines, bad rows spread over the file (more than
// the ten reported), repeated designations far apart, a line far longer
// than a block with NUL bytes in it, and no line end at the very end.
std::string Catalogue() {
  std::string text = "\xEF\xBB\xBF" "A made-up header\nof a few lines\n" + std::string(60, '-') + "\n";
  for (int k = 1; k <= 1500; ++k) {
    if (k % 97 == 0) {
      text += Row(k, 1.0).substr(0, 80) + "\n";  // too short
    } else if (k % 131 == 0) {
      std::string bad = Row(k, 2.0);
      PutField(bad, kMpcorbColumns, MpcorbField::Eccentricity, "1.2500000");
      text += bad + "\n";
    } else if (k % 200 == 0) {
      text += Row(k - 151, 3.0) + "\n";  // a repeat of an earlier body, other elements
    } else if (k == 70) {
      std::string junk(40'000, 'x');
      junk[123] = '\0';
      text += junk + "\n";
    } else if (k % 50 == 0) {
      text += "\r\n   \n";
    } else {
      text += Row(k, 0.2 * k) + (k % 3 == 0 ? "\r\n" : "\n");
    }
  }
  return text + Row(1501, 5.0);
}

std::string Gzipped(const std::string& text) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&z, text.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(packed.data());
  z.avail_out = static_cast<uInt>(packed.size());
  deflate(&z, Z_FINISH);
  packed.resize(z.total_out);
  deflateEnd(&z);
  return packed;
}

struct Serial {
  OrbitFileReport report;
  Population population;
};

// The same text read line by line, each row appended as it comes.
Serial ReadSerially(const std::string& text) {
  Serial s;
  s.report = ReadOrbits(std::make_unique<MemorySource>(text), [&](const OrbitRow& row) {
    static_cast<void>(s.population.Append(row));  // rows with no orbit are left out, as the loader leaves them
  });
  return s;
}

template <class T>
bool SameBits(const T* a, const T* b, std::size_t n) {
  return std::memcmp(a, b, n * sizeof(T)) == 0;
}

TEST(PopulationLoading, BlocksOnSeveralThreadsGiveTheSerialReading) {
  const std::string text = Catalogue();
  const Serial serial = ReadSerially(text);
  ASSERT_EQ(serial.report.error, "");
  ASSERT_GT(serial.report.skipped, RowCollector::kReportedRows);
  ASSERT_GT(serial.report.duplicates, 0u);
  ASSERT_GT(text.size(), 8 * LineBlockCutter::kMinBlockBytes);  // many blocks
  const std::string packed = Gzipped(text);
  for (const int threads : {1, 2, 3, -2}) {
    // -2: two threads, the file gzip-compressed
    SCOPED_TRACE("threads " + std::to_string(threads));
    Population population;
    PopulationLoadOptions options;
    options.blockBytes = LineBlockCutter::kMinBlockBytes;
    options.threads = threads < 0 ? -threads : threads;
    const PopulationLoad load = LoadPopulation(std::make_unique<MemorySource>(threads < 0 ? packed : text),
                                               population, 3, 40, {}, options);
    const OrbitFileReport& r = load.report;
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.format, OrbitFileFormat::Mpcorb);
    EXPECT_EQ(r.rows, serial.report.rows);
    EXPECT_EQ(r.skipped, serial.report.skipped);
    EXPECT_EQ(r.duplicates, serial.report.duplicates);
    EXPECT_EQ(SkippedRowsText(r), SkippedRowsText(serial.report));
    ASSERT_EQ(population.Size(), serial.population.Size());
    ASSERT_EQ(population.PaddedSize(), serial.population.PaddedSize());
    for (std::size_t i = 0; i < population.Size(); ++i) {
      ASSERT_EQ(population.Name(i), serial.population.Name(i)) << i;
      ASSERT_EQ(population.Designation(i), serial.population.Designation(i)) << i;
    }
    const PopulationColumns a = population.Columns(), b = serial.population.Columns();
    const std::size_t n = population.PaddedSize();
    EXPECT_TRUE(SameBits(a.meanAnomalyRad, b.meanAnomalyRad, n));
    EXPECT_TRUE(SameBits(a.meanMotionRadDay, b.meanMotionRadDay, n));
    for (const auto& [x, y] : {std::pair{a.px, b.px}, {a.py, b.py}, {a.pz, b.pz}, {a.qx, b.qx}, {a.qy, b.qy},
                               {a.qz, b.qz}, {a.eccentricity, b.eccentricity}}) {
      EXPECT_TRUE(SameBits(x, y, n));
    }
    EXPECT_TRUE(SameBits(a.orbitClass, b.orbitClass, n));
    EXPECT_EQ(population.FirstEpochJd(), serial.population.FirstEpochJd());
    EXPECT_EQ(population.LastEpochJd(), serial.population.LastEpochJd());
    // The first bodies kept one by one, numbered on from the ordinal given.
    ASSERT_EQ(load.firstBodies.size(), 3u);
    EXPECT_EQ(load.firstBodies[0].designation, "1");
    EXPECT_EQ(load.firstBodies[2].designation, "3");
    EXPECT_EQ(load.firstBodies[2].ordinal, 42u);
  }
}

TEST(PopulationLoading, LinesOfAnyLengthKeepTheirCount) {
  // A block holds whole lines; an over-long line keeps only enough to be
  // told too long, and the lines after it keep their numbers.
  const std::string longLine(3 * LineBlockCutter::kMinBlockBytes + 5, 'y');
  const std::string text = "a\n" + longLine + "\nb\r\nc";
  MemorySource source(text);
  LineBlockCutter cutter(source, LineBlockCutter::kMinBlockBytes, 1);
  std::string all;
  std::uint64_t dropped = 0;
  LineBlock block;
  while (cutter.Next(block)) {
    all += block.Text();
    dropped += block.droppedLines;
    EXPECT_LE(block.size, LineBlockCutter::kMinBlockBytes);
  }
  EXPECT_EQ(dropped, 1u);
  EXPECT_EQ(all, std::string(LineReader::kMaxLineBytes + 1, 'y') + "\nb\r\nc");
}

TEST(PopulationLoading, BlocksNeverSplitALineEnd) {
  // A "\r\n" whose '\r' is a block's last byte, then lines ended by '\r' alone.
  const std::string text = std::string(2000, 'x') + "\n" + std::string(2096, 'y') + "\r\nz\rw\r" +
                           std::string(4000, 'u') + "\rv";
  ASSERT_EQ(text[LineBlockCutter::kMinBlockBytes - 1], '\r');
  MemorySource source(text);
  LineBlockCutter cutter(source, LineBlockCutter::kMinBlockBytes);
  std::vector<std::string> blocks;
  LineBlock block;
  while (cutter.Next(block)) blocks.emplace_back(block.Text());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0].size(), LineBlockCutter::kMinBlockBytes + 1);
  EXPECT_TRUE(blocks[0].ends_with("y\r\n"));
  EXPECT_EQ(blocks[1], "z\rw\r" + std::string(4000, 'u') + "\rv");
}

// Catalogue() with every line end made `end`.
std::string CatalogueEndingLinesWith(const std::string& end) {
  std::string text;
  for (const char c : Catalogue()) {
    if (c == '\r') continue;
    if (c == '\n') {
      text += end;
    } else {
      text += c;
    }
  }
  return text;
}

TEST(PopulationLoading, AnyLineEndAndACutOffLastRowReadAsLineByLine) {
  const Serial lf = ReadSerially(CatalogueEndingLinesWith("\n"));
  const std::string cr = CatalogueEndingLinesWith("\r");
  for (const std::string& text : {cr, CatalogueEndingLinesWith("\r\n"), cr.substr(0, cr.size() - 60)}) {
    const bool cutOff = !text.ends_with("20230618");
    const Serial serial = ReadSerially(text);
    EXPECT_EQ(serial.report.rows, lf.report.rows - (cutOff ? 1 : 0));
    EXPECT_EQ(serial.report.skipped, lf.report.skipped + (cutOff ? 1 : 0));
    Population population;
    PopulationLoadOptions options;
    options.blockBytes = LineBlockCutter::kMinBlockBytes;
    options.threads = 2;
    const PopulationLoad load = LoadPopulation(std::make_unique<MemorySource>(text), population, 0, 0, {}, options);
    EXPECT_EQ(load.report.rows, serial.report.rows);
    EXPECT_EQ(load.report.skipped, serial.report.skipped);
    EXPECT_EQ(SkippedRowsText(load.report), SkippedRowsText(serial.report));
    EXPECT_EQ(population.Size(), serial.population.Size());
  }
}

TEST(PopulationLoading, CancelStopsTheReading) {
  const std::string text = Catalogue();
  Population population;
  PopulationLoadOptions options;
  options.blockBytes = LineBlockCutter::kMinBlockBytes;
  int asked = 0;
  const PopulationLoad load = LoadPopulation(std::make_unique<MemorySource>(text), population, 0, 0,
                                             [&](std::uint64_t) { return ++asked < 3; }, options);
  EXPECT_TRUE(load.report.cancelled);
  EXPECT_EQ(load.report.error, "");
  EXPECT_LT(population.Size(), 1400u);
}

// One row, then one line of zero bytes that goes on and on.
class RowThenZeros final : public ByteSource {
 public:
  RowThenZeros(std::string row, std::uint64_t zeros) : row_(std::move(row)), size_(row_.size() + zeros) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, size_ - offset_));
    for (std::size_t k = 0; k < n; ++k) {
      const std::uint64_t at = offset_ + k;
      if (at >= row_.size()) {
        std::memset(buffer + k, 0, n - k);
        break;
      }
      buffer[k] = row_[at];
    }
    offset_ += n;
    return n;
  }
  const std::string& Error() const override { return error_; }
  std::uint64_t ConsumedBytes() const override { return offset_; }

 private:
  std::string row_;
  std::uint64_t size_;
  std::uint64_t offset_ = 0;
  std::string error_;
};

TEST(PopulationLoading, CancelIsHeededInTheMiddleOfAnOverlongLine) {
  const std::string comet =
      "    CJ95O010  1997 03 29.0319  0.925246  0.994897  130.7250  281.8047   89.7360  20260922  -2.0  4.0  "
      "C/1995 O1 (Hale-Bopp)                                    MPC194091";
  constexpr std::uint64_t kZeros = std::uint64_t{1} << 30;
  constexpr std::uint64_t kCancelAt = 8 << 20;
  for (const std::string& row : {Row(1, 1.0), comet}) {  // in blocks; line by line
    SCOPED_TRACE(row.substr(0, 12));
    auto source = std::make_unique<RowThenZeros>(row + "\n", kZeros);
    Population population;
    std::uint64_t seen = 0;
    const PopulationLoad load = LoadPopulation(std::move(source), population, 0, 0,
                                               [&](std::uint64_t bytes) {
                                                 seen = bytes;
                                                 return bytes < kCancelAt;
                                               },
                                               {});
    EXPECT_TRUE(load.report.cancelled);
    EXPECT_EQ(load.report.error, "");
    // Stopped within a few reads of the request, not at the line's end.
    EXPECT_LT(seen, kCancelAt + (16 << 20));
  }
}

TEST(PopulationLoading, ASparseTerabyteGetsItsOwnReasonNotAFailedReservation) {
  const std::string path = testing::TempDir() + "/sparse-terabyte.dat";
  struct Case {
    std::string head;
    bool orbitFile;
  };
  for (const Case& c : {Case{"", false}, Case{Row(1, 1.0) + "\n", true}}) {
    SCOPED_TRACE(c.orbitFile ? "MPCORB rows, then zeros" : "zeros only");
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    const bool written = ::write(fd, c.head.data(), c.head.size()) == static_cast<ssize_t>(c.head.size());
    const bool grown = ::ftruncate(fd, off_t{1} << 40) == 0;
    ::close(fd);
    if (!written || !grown) {
      std::remove(path.c_str());
      GTEST_SKIP() << "no sparse file of a terabyte here";
    }
    Population population;
    const auto start = std::chrono::steady_clock::now();
    const PopulationLoad load =
        LoadPopulation(path, population, 0, 0, [](std::uint64_t bytes) { return bytes < (64 << 20); });
    std::remove(path.c_str());
    EXPECT_FALSE(load.outOfResources) << load.report.error;
    if (c.orbitFile) {
      EXPECT_TRUE(load.report.cancelled);
      EXPECT_EQ(load.report.error, "");
    } else {
      EXPECT_NE(load.report.error.find("not an orbit file"), std::string::npos) << load.report.error;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  }
}

}  // namespace
