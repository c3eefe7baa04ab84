// Reads the input as the "date" header of the time server's answer, as the engine and the game do.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/online/server_date.h"
#include "engine/core/date_time.h"
#include "engine/net/http_date.h"
#include "fuzz_check.h"

namespace {

// "Sun, 06 Nov 1994 08:49:37 GMT" rewritten as "1994-11-06T08:49:37Z", from its characters alone.
std::string UniversalFormOf(std::string_view text) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  // Each name takes three letters, so "Nov", found at 30, gives 30 / 3 + 1 = 11. The text must be
  // one ParseHttpDate has accepted: substr throws when its start lies past the end.
  const std::size_t month = kMonths.find(text.substr(8, 3)) / 3 + 1;
  const std::string monthDigits = (month < 10 ? "0" : "") + std::to_string(month);
  return std::string(text.substr(12, 4)) + "-" + monthDigits + "-" + std::string(text.substr(5, 2)) + "T" +
         std::string(text.substr(17, 8)) + "Z";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto instant = engine::ParseHttpDate(text);
  if (instant) {
    Require(engine::FormatUtcDateTime(*instant) == UniversalFormOf(text),
            "a date that is read names the instant its text says");
    // The clock may tick finer than a second, so a stray fraction would show up as a remainder.
    Require(instant->time_since_epoch() % seconds(1) == system_clock::duration::zero(),
            "an HTTP date is a whole second");
  }
  const auto served = ServerDate::Read(text);
  if (served) {
    // Comparing the results themselves, not the dates in them, also catches text that the game
    // reads and the engine refuses.
    Require(served == instant, "the game reads the same instant as the engine");
    const year y = year_month_day{floor<days>(*served)}.year();
    Require(y >= year{2000} && y <= year{2200}, "the game reads only years a working server shows");
  }
  // The other direction: a date only the engine reads must be from 1999 or earlier, or from 2201
  // or later.
  if (instant && !served) {
    const year y = year_month_day{floor<days>(*instant)}.year();
    Require(y < year{2000} || y > year{2200}, "the game refuses only dates outside its years");
  }
  return 0;
}
