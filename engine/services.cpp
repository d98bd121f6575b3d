/*
 * Converts DateTime to a day number and to ISO text and back, by plain arithmetic without time
 * zones.
 */
#include "engine/services.h"

#include <cstdio>

namespace Tavirone::Engine {

int64_t DateTime::DayNumber() const {
    // Days from civil, proleptic Gregorian calendar.
    int64_t y = Year - (Month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t m = Month;
    // Months count from March, so a leap day ends the year. 1 January 1970 gives y 1969, era 4,
    // yoe 369, doy 306, doe 135080, and so day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

std::string DateTime::ToIso() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year, Month, Day, Hour, Minute, Second);
    return buf;
}

bool DateTime::FromIso(const std::string& text, DateTime& out) {
    DateTime d;
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &d.Year, &d.Month, &d.Day, &d.Hour, &d.Minute, &d.Second) != 6)
        return false;
    if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31 || d.Hour < 0 || d.Hour > 23 || d.Minute < 0 ||
        d.Minute > 59 || d.Second < 0 || d.Second > 60)
        return false;
    // Written only after every check, so a failed parse leaves out untouched.
    out = d;
    return true;
}

}  // namespace Tavirone::Engine
