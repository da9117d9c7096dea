/*
 * Builds chart times, held as doubles, from calendar fields or Unix seconds, leaving the date
 * arithmetic to CalendarTime.
 */
#include "engine/base/chart_time.h"

#include <algorithm>

#include "engine/base/calendar.h"
#include "engine/base/numeric.h"
#include "platform/platform.h"

namespace qlx {

double chartTime(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(CalendarTime(year, month, day, hour, minute, second).toSeconds());
}

double chartTime2(int unixTime) {
    const int seconds = std::max(unixTime, 0);
    const auto local = platform::localTime(seconds);
    // Without a local reading the result is the UTC one, 1970-01-01 plus the seconds: 86400 gives
    // 1970-01-02.
    if (!local) return chartTime(1970, 1, 1) + seconds;
    return chartTime(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday, local->tm_hour, local->tm_min,
                     local->tm_sec);
}

int getChartYMD(double time) {
    return getChartYMD(truncToInt64(time));
}

}  // namespace qlx
