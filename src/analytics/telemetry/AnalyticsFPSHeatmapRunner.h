#pragma once

#include <functional>
#include <memory>

#include "foundation/Prelude.h"
#include "foundation/statistics/RollingAverage.h"
#include "foundation/utilities/TinyState.h"

/// Measures a run's frame rate for the report at its end. Each figure is -1 until a sample has been taken: the first
/// two seconds of a run are left out, while the level settles.
class AnalyticsFPSHeatmapRunner : public Component {
public:
    /// The mean of every sample, or -1 before the first.
    float GetAverage() const;
    /// Ends the sampling, also while it is still warming up.
    void Stop();
    /// One frame's sample, as the component takes it every frame once warmed up.
    void TakeSample();

    /// This frame's rate, without recording it.
    static float GetFps();
    static Vector2 GetPlayerPosition();

    float Min = -1;
    float Max = -1;

protected:
    void Start() override;
    void Update() override;

private:
    Routine WarmUp();

    Tarvo::RollingAverage m_rollingAverage;

    REGISTERED(AnalyticsFPSHeatmapRunner, Component);
};

/// Notes the places where the frame rate falls to a threshold or below, at most `MaxDataPoints` of them, and hands
/// them back as one text. Made with `New<Heatmap>`, as its sampling routine keeps it.
class Heatmap : public Object {
public:
    struct Point {
        uint8_t DataPoint = 0;
        int16_t PosX = 0;
        int16_t PosY = 0;
    };

    Heatmap(Handle<Component> host, int32_t maxDataPoints, float dataTriggerThreshold, float tickIntervalSeconds,
            float saveCooldownSeconds, std::function<float()> getFpsFunc, std::function<Vector2()> getPositionFunc);

    void StartHeatmap();
    /// The points as "rate,x,y" groups joined by "|", or nothing when it was not running or recorded nothing.
    std::optional<std::string> StopAndGetHeatmap();

    int32_t NumDataPoints() const { return m_numDataPoints; }
    int32_t MaxDataPoints() const { return m_maxDataPoints; }
    bool IsRunning() const { return m_isRunning; }

private:
    Routine Sample();

    std::unique_ptr<Point[]> m_data;
    float m_saveCooldownSeconds;
    float m_tickIntervalSeconds;
    float m_dataTriggerThreshold;
    std::function<float()> m_getFpsFunc;
    std::function<Vector2()> m_getPositionFunc;
    Handle<Component> m_host;
    Tarvo::TinyState m_currentRunLoop;
    int32_t m_numDataPoints = 0;
    int32_t m_maxDataPoints;
    bool m_isRunning = false;
};
