#include "engine/app/local_time_zone.h"

#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

int32_t UtcOffsetAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return static_cast<int32_t>(local.tm_gmtoff);
}

void UseFixedUtcOffset(int32_t seconds) {
    // POSIX zones count hours west of UTC: UTC+9 is "FIXED-09:00".
    int32_t west = -seconds;
    char sign = west < 0 ? '-' : '+';
    int32_t minutes = std::abs(west) / 60;
    char zone[32];
    std::snprintf(zone, sizeof zone, "FIXED%c%02d:%02d", sign, minutes / 60, minutes % 60);
    setenv("TZ", zone, 1);
    tzset();
}

}  // namespace engine
