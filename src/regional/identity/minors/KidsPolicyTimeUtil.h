#pragma once

#include "engine/core/DateTime.h"

/// The dates of the rules for minors, which are local readings of the regional clock.
namespace QRV::KidsPolicyTimeUtil {

engine::DateTime serverTime();
bool isSameDay(engine::DateTime t1, engine::DateTime t2);
bool isSameMonth(engine::DateTime t1, engine::DateTime t2);
bool isLateNight(engine::DateTime t);
int64_t DateTime2UnixTimeStamp(engine::DateTime time);
engine::DateTime UnixTimeStamp2DateTime(int64_t unixTimeStamp);
/// Runs the conversions, for a debugger to watch.
void TestConvertion();

}  // namespace QRV::KidsPolicyTimeUtil
