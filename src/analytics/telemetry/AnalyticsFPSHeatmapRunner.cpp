#include "analytics/telemetry/AnalyticsFPSHeatmapRunner.h"

#include "engine/core/Register.h"

REGISTER(AnalyticsFPSHeatmapRunner) {}
