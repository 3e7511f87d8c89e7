#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "foundation/singletons/MonoSingleton.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

/// Small stacked bar graphs of each frame's timings along the bottom of the screen: the last 100 frames of each, a
/// column a frame and a bar an activity, the graph's height standing for a thirtieth of a second. "Other" is the
/// frame's time that no sample explains, and "Render" what drawing the graphs costs. It draws only while `Enabled`.
class PerformanceProfiler : public Rutabo::MonoSingleton<PerformanceProfiler> {
public:
    static constexpr int SampleBufferLength = 100;
    static constexpr int GraphPixelMargin = 10;
    static constexpr int GraphPixelHeight = 100;
    static constexpr double MaxTime = 0.03333333333333333;

    /// A timed activity: time between begins and ends adds up until it is committed to the frame's slot.
    class SampleBuffer {
    public:
        explicit SampleBuffer(Color color) : m_color(color) {}

        void BeginSample();
        void EndSample();
        void CommitSample();

        const std::array<double, SampleBufferLength>& SampleTimes() const { return m_sampleTimes; }
        std::array<double, SampleBufferLength>& SampleTimes() { return m_sampleTimes; }
        Color GetColor() const { return m_color; }
        bool IsActive() const { return m_callStack != 0; }

    private:
        Color m_color;
        engine::Stopwatch m_stopwatch;
        std::array<double, SampleBufferLength> m_sampleTimes{};
        int32_t m_callStack = 0;
    };

    /// One graph: its place on the screen as fractions from the lower left, and its activities, stacked in order.
    class PerformanceGraph {
    public:
        explicit PerformanceGraph(const Rect& bounds);

        SampleBuffer& AddSampleBuffer(Color color);
        void CommitSamples();
        double CurrentSampleTime() const;
        /// Adds its quads, in the square of side 1, to `quads`.
        void RenderGraph(std::vector<engine::FlatVertex>& quads) const;
        const Rect& Bounds() const { return m_graphBoundsRect; }

    private:
        Rect m_graphBoundsRect;
        std::vector<std::unique_ptr<SampleBuffer>> m_sampleBuffers;
        float m_sampleQuadWidth = 0;
        std::array<Vector3, 4> m_backgroundQuad;
        Color m_backgroundColor{1, 1, 1, 0.2f};
    };

    static int CurrentSampleBufferIndex() { return s_currentSampleBufferIndex; }

    PerformanceGraph& GetPerformanceGraph(const std::string& identifier);
    /// The post-render step of one frame.
    void RenderGraphs();

    bool Enabled = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline int32_t s_currentSampleBufferIndex = 0;

    std::map<std::string, PerformanceGraph*> m_performanceGraphsLookup;
    std::vector<std::unique_ptr<PerformanceGraph>> m_performanceGraphs;
    SampleBuffer* m_otherSampleBuffer = nullptr;
    SampleBuffer* m_selfRenderSampleBuffer = nullptr;
    Ref<engine::Material> m_graphMaterial;
    float m_graphWidth = 0;
    float m_graphHeight = 0;
    float m_graphMarginWidth = 0;
    float m_graphMarginHeight = 0;
    engine::Wait m_waitForEndOfFrame = engine::EndOfFrame();  // the graphs are drawn last in the frame's pass instead
    double m_previousTotalTime = 0;
    Ref<engine::Shader> m_shader;
    std::vector<engine::FlatVertex> m_quads;

    REGISTERED(PerformanceProfiler, Rutabo::MonoSingleton<PerformanceProfiler>);
};

/// Times the script stages for the profiler. Nothing fills its slots here, and it removes itself when it starts, so
/// it times nothing.
class ScriptEventProfiler : public Component {
public:
    static inline PerformanceProfiler::SampleBuffer* m_updateSampleBuffer = nullptr;
    static inline PerformanceProfiler::SampleBuffer* m_lateUpdateSampleBuffer = nullptr;
    static inline PerformanceProfiler::SampleBuffer* m_fixedUpdateSampleBuffer = nullptr;
    static inline PerformanceProfiler::SampleBuffer* m_animationUpdateSampleBuffer = nullptr;
    static inline PerformanceProfiler::SampleBuffer* m_physicsUpdateSamplerBuffer = nullptr;

protected:
    void OnEnable() override;
    static void Begin(PerformanceProfiler::SampleBuffer* buffer);
    static void End(PerformanceProfiler::SampleBuffer* buffer);

    REGISTERED(ScriptEventProfiler, Component);
};

/// Runs before the other components of each stage.
class ScriptEventProfilerPre : public ScriptEventProfiler {
private:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

    REGISTERED(ScriptEventProfilerPre, ScriptEventProfiler);
};

/// Runs after the other components of each stage, and begins the animation and physics timings.
class ScriptEventProfilerPost : public ScriptEventProfiler {
private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    Routine BeginAnimationEachFrame();
    Routine BeginPhysicsAfterEachStep();

    engine::Wait m_waitForFixedUpdate = engine::PhysicsStep();

    REGISTERED(ScriptEventProfilerPost, ScriptEventProfiler);
};

/// Would time the drawing; it removes itself when it starts.
class RenderProfiler : public Component {
public:
    static inline PerformanceProfiler::SampleBuffer* m_renderSampleBuffer = nullptr;

private:
    void OnEnable() override;

    REGISTERED(RenderProfiler, Component);
};
