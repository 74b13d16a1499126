#include "about/dos_date_time.h"

#include <chrono>

bool DosDateTimeToFileTime(std::uint16_t date, std::uint16_t time, std::uint64_t& fileTime) {
  using namespace std::chrono;

  const int yearValue = 1980 + (date >> 9);
  const unsigned monthValue = (date >> 5) & 0x0Fu;
  const unsigned dayValue = date & 0x1Fu;
  const unsigned hours = time >> 11;
  const unsigned minutes = (time >> 5) & 0x3Fu;
  const unsigned seconds = 2u * (time & 0x1Fu);

  // year_month_day::ok() knows each month's length, February's leap day included.
  const year_month_day ymd{year{yearValue}, month{monthValue}, day{dayValue}};
  if (!ymd.ok() || hours > 23 || minutes > 59 || seconds > 59) {
    return false;
  }

  constexpr sys_days fileTimeEpoch = year{1601} / January / 1;
  // Years 1980..2107 put this between about 138000 and 185000 days: no overflow below.
  const auto daysSinceEpoch = static_cast<std::uint64_t>((sys_days{ymd} - fileTimeEpoch).count());
  const std::uint64_t secondsSinceEpoch =
      daysSinceEpoch * 86400u + hours * 3600u + minutes * 60u + seconds;
  constexpr std::uint64_t intervalsPerSecond = 10'000'000u;  // 100 ns each
  fileTime = secondsSinceEpoch * intervalsPerSecond;
  return true;
}
