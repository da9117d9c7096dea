#pragma once

// Chart times (see calendar.h) as the doubles in which data holds them.

namespace qlx {

double chartTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

/// The local clock reading at that many seconds after 1970-01-01 00:00:00 UTC. A negative number counts as 0.
double chartTime2(int unixTime);

/// The date as the number yyyymmdd.
int getChartYMD(double time);

}  // namespace qlx
