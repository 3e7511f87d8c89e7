#pragma once

#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

/// Short, localised texts of durations and countdowns, such as "2h05m". Any spacing comes from the unit texts.
class TimeString {
public:
    static constexpr double kPaused = -1;

    /// `timeOutTextId`, when given, names the text shown in place of a zero time. `extendedFormat` chooses the long
    /// unit texts. `alwaysShowMinutes` lets minutes follow ten hours or more.
    static std::string GetFormatedTimeString(double minutes, std::string_view timeOutTextId = {},
                                             bool extendedFormat = false, bool alwaysShowMinutes = false);

    /// For a countdown drawn every frame: formats anew only when the whole seconds of `span` have changed.
    const std::string& GetFormatedTimeString(engine::TimeSpan span, double minutes, std::string_view timeOutTextId);

    static std::string UI_DAYS();
    static std::string UI_DAY();
    static std::string UI_DAYS_SHORT();
    static std::string UI_DAY_SHORT();
    static std::string UI_HOURS();
    static std::string UI_HOUR();
    static std::string UI_HOURS_SHORT();
    static std::string UI_HOUR_SHORT();
    static std::string UI_MINUTES();
    static std::string UI_MINUTE();
    static std::string UI_MINUTES_SHORT();
    static std::string UI_MINUTE_SHORT();
    static std::string UI_SECONDS();
    static std::string UI_SECOND();
    static std::string UI_SECONDS_SHORT();
    static std::string UI_SECOND_SHORT();

private:
    static TimeString s_instance;

    const std::string& FormatMinutes(double minutes, std::string_view timeOutTextId, bool extendedFormat,
                                     bool alwaysShowMinutes);

    std::string m_stringBuilder;
    std::string m_timeValue;
    engine::TimeSpan m_prevTimeStan;
};
