// orrery-make-population N SEED: writes a synthetic minor-planet population
// of N bodies in the Minor Planet Center's one-line orbit format (MPCORB) to
// standard output, the same bytes for the same N and SEED. The bodies are
// made up; only their overall structure imitates the real population.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/synthetic_population.h"

namespace {

constexpr std::uint64_t kMaxBodies = 10'000'000;

char Base62(unsigned v) {  // v < 62
  if (v < 10) return static_cast<char>('0' + v);
  if (v < 36) return static_cast<char>('A' + v - 10);
  return static_cast<char>('a' + v - 36);
}

// Packed minor-planet numbers: 00001, A0000 (100 000), ~0000 (620 000).
std::string PackedNumber(std::uint32_t n) {
  char out[8];
  if (n < 100000) {
    std::snprintf(out, sizeof out, "%05u", n);
  } else if (n < 620000) {
    std::snprintf(out, sizeof out, "%c%04u", Base62(n / 10000), n % 10000);
  } else {
    unsigned v = n - 620000;
    out[0] = '~';
    for (int i = 4; i >= 1; --i) {
      out[i] = Base62(v % 62);
      v /= 62;
    }
    out[5] = 0;
  }
  return out;
}

// Packed provisional designations: 2007 TA418 -> K07Tf8A.
std::string PackedProvisional(const SyntheticBody& b) {
  std::string s;
  s += static_cast<char>('A' + b.year / 100 - 10);
  s += static_cast<char>('0' + b.year / 10 % 10);
  s += static_cast<char>('0' + b.year % 10);
  s += b.halfMonth;
  s += Base62(static_cast<unsigned>(b.cycle / 10));
  s += static_cast<char>('0' + b.cycle % 10);
  s += b.order;
  return s;
}

void WriteHeader(std::FILE* out, std::uint64_t count, std::uint64_t seed) {
  // 43 lines, the last two the column heads and the rule, as in MPCORB.DAT.
  std::fprintf(out, "SYNTHETIC minor-planet population: %llu made-up bodies, seed %llu.\n",
               static_cast<unsigned long long>(count), static_cast<unsigned long long>(seed));
  std::fprintf(out, "Written by orrery-make-population for benchmarks and demos. No body in this file is real.\n");
  for (int i = 2; i < 41; ++i) std::fputc('\n', out);
  std::fprintf(out,
               "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n     "
               "      a        Reference #Obs #Opp    Arc    rms  Perts   Computer\n");
  std::string rule(202, '-');
  std::fprintf(out, "%s\n", rule.c_str());
}

void WriteBody(std::FILE* out, const SyntheticBody& b) {
  const OrbitRow& r = b.row;
  const double a = r.perihelionDistanceAu / (1.0 - r.eccentricity);
  const double n = 0.9856076686 / (a * std::sqrt(a));
  const std::string packed = b.number ? PackedNumber(b.number) : PackedProvisional(b);
  // Columns 1-7 designation, 9-13 H, 15-19 G, 21-25 epoch, 27-35 M,
  // 38-46 peri, 49-57 node, 60-68 incl, 71-79 e, 81-91 n, 93-103 a,
  // 106 U, 108-116 reference, 118-122 obs, 124-126 oppositions,
  // 128-136 arc, 138-141 rms, 143-149 perturbers, 151-160 computer,
  // 162-165 flags, 167-194 readable designation, 195-202 last observation.
  char arc[16];
  if (b.oppositions == 1) {
    std::snprintf(arc, sizeof arc, "%4d days", b.arcDays);
  } else {
    std::snprintf(arc, sizeof arc, "%04d-%04d", b.firstYear, b.lastYear);
  }
  char line[256];
  const int len = std::snprintf(
      line, sizeof line,
      "%-7s %5.2f %5.2f %s %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 SYNTHETIC %5d %3d %9s %4.2f "
      "M-v 3Ek SYNTHETIC  %04X %-28s%08d\n",
      packed.c_str(), b.absoluteMagnitude, 0.15, "K25BL", r.meanAnomalyDeg, r.argPerihelionDeg, r.nodeDeg,
      r.inclinationDeg, r.eccentricity, n, a, std::min(b.observations, 99999), std::min(b.oppositions, 999), arc,
      0.50, b.mpcFlags, r.name.c_str(), b.lastObservation);
  std::fwrite(line, 1, static_cast<std::size_t>(len), out);
}

bool ParseCount(std::string_view text, std::uint64_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: orrery-make-population N SEED > FILE\n"
               "  writes N (at most %llu) made-up minor planets in MPCORB format, the same for the same SEED\n",
               static_cast<unsigned long long>(kMaxBodies));
}

}  // namespace

int main(int argc, char** argv) {
  // Asking for help is a success; only a wrong call is an error.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    PrintUsage(stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::uint64_t count = 0, seed = 0;
  if (argc != 3 || !ParseCount(argv[1], count) || !ParseCount(argv[2], seed) || count > kMaxBodies) {
    PrintUsage(stderr);
    return 2;
  }
  static char buffer[1 << 20];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  WriteHeader(stdout, count, seed);
  const SyntheticPopulation population(count, seed);
  for (std::uint64_t i = 0; i < count; ++i) WriteBody(stdout, population.Body(i));
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "orrery-make-population: could not write the output\n");
    return 1;
  }
  return 0;
}
