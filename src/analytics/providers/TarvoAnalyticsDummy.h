#pragma once

#include "analytics/providers/TarvoAnalyticsEventSender.h"

/// The provider of development builds. It takes every report and sends nothing.
class TarvoAnalyticsDummy : public TarvoAnalyticsEventSender {
public:
    void LogFunctionAndParametersString(const ValueList& values) {}

    std::string _stringBuilder;  // a buffer for log lines of the reports; this provider logs nothing, so it stays empty
};
