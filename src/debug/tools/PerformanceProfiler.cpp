/*
 * Times parts of each frame and draws them as bars stacked within graphs. Code brackets its work
 * with begin and end calls on a sample buffer; in the GUI pass `RenderGraphs` commits all buffers
 * into one shared slot, draws the graphs and moves the slot on. Script stages are timed by a pair
 * of components that close each other's spans, so one must run before the timed scripts and the
 * other after them.
 */
#include "debug/tools/PerformanceProfiler.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/ImmediateGui.h"

namespace {

constexpr const char* kOtherColor = "9900FF";  // red, green and blue in hexadecimal
constexpr const char* kRenderColor = "AAAAAA";
constexpr float kBufferAlpha = 200 / 255.0f;
constexpr const char* kFallbackShader = "UI/Default";

engine::FlatVertex Corner(Vector2 at, Color color) {
    engine::FlatVertex vertex;
    vertex.position = Vector3(at, 0);
    vertex.color = color;
    vertex.extra = Vector4(1, 0, 0, 0);  // the texture's alpha as it is
    return vertex;
}

/// Lower left, upper left, upper right, lower right.
void AddQuad(std::vector<engine::FlatVertex>& quads, const Rect& rect, Color color) {
    quads.push_back(Corner(rect.Min(), color));
    quads.push_back(Corner({rect.x, rect.YMax()}, color));
    quads.push_back(Corner(rect.Max(), color));
    quads.push_back(Corner({rect.XMax(), rect.y}, color));
}

Color WithBufferAlpha(const char* rgb) { return Color::Parse(rgb).WithAlpha(kBufferAlpha); }

}  // namespace

REGISTER(PerformanceProfiler) {
    FIELD(Enabled);
    OPTIONAL_FIELD(m_shader);
}
REGISTER(ScriptEventProfiler) {}
REGISTER(ScriptEventProfilerPre) {}
REGISTER(ScriptEventProfilerPost) {}
REGISTER(RenderProfiler) {}

// Sample buffers

void PerformanceProfiler::SampleBuffer::BeginSample() {
    // Nested calls count as one span: for begin, begin, end, end the count goes 1, 2, 1, 0, and
    // the stopwatch runs from the first call to the last.
    if (m_callStack == 0) m_stopwatch.Start();
    ++m_callStack;
}

void PerformanceProfiler::SampleBuffer::EndSample() {
    if (--m_callStack == 0) m_stopwatch.Stop();
}

void PerformanceProfiler::SampleBuffer::CommitSample() {
    if (m_callStack != 0) {
        engine::Log::Error(
            "Got a non-zero callStack when committing a sample. Check you call EndSample() as many times as you call "
            "BeginSample()! Use DEBUG_CALLS scripting define symbol to debug!");
    }
    // One extra `EndSample` leaves -1, with which the next `BeginSample` would not start the
    // stopwatch, so the count is set back for the next frame.
    m_callStack = 0;
    m_sampleTimes[static_cast<size_t>(s_currentSampleBufferIndex)] = m_stopwatch.ElapsedSeconds();
    m_stopwatch.Reset();
}

// Graphs

PerformanceProfiler::PerformanceGraph::PerformanceGraph(const Rect& bounds)
    : m_graphBoundsRect(bounds),
      m_sampleQuadWidth(bounds.width / SampleBufferLength),
      m_backgroundQuad{Vector3(bounds.x, bounds.y, 0), Vector3(bounds.x, bounds.YMax(), 0),
                       Vector3(bounds.XMax(), bounds.YMax(), 0), Vector3(bounds.XMax(), bounds.y, 0)} {}

PerformanceProfiler::SampleBuffer& PerformanceProfiler::PerformanceGraph::AddSampleBuffer(Color color) {
    // Held by pointer, so the returned reference survives growth of the vector.
    m_sampleBuffers.push_back(std::make_unique<SampleBuffer>(color));
    return *m_sampleBuffers.back();
}

void PerformanceProfiler::PerformanceGraph::CommitSamples() {
    for (const std::unique_ptr<SampleBuffer>& buffer : m_sampleBuffers) buffer->CommitSample();
}

double PerformanceProfiler::PerformanceGraph::CurrentSampleTime() const {
    double total = 0;
    for (const std::unique_ptr<SampleBuffer>& buffer : m_sampleBuffers) {
        total += buffer->SampleTimes()[static_cast<size_t>(s_currentSampleBufferIndex)];
    }
    return total;
}

void PerformanceProfiler::PerformanceGraph::RenderGraph(std::vector<engine::FlatVertex>& quads) const {
    for (const Vector3& corner : m_backgroundQuad) quads.push_back(Corner(Vector2(corner), m_backgroundColor));
    // With a length of 4 and the index at 2, the columns read slots 2, 3, 0 and 1, so the second
    // column is the oldest sample and the last one is the frame before.
    for (int column = 0; column < SampleBufferLength; ++column) {
        // The slot is advanced after drawing, so the leftmost column is the newest sample.
        const auto slot = static_cast<size_t>((column + s_currentSampleBufferIndex) % SampleBufferLength);
        float bottom = m_graphBoundsRect.y;
        const float left = m_graphBoundsRect.x + m_sampleQuadWidth * static_cast<float>(column);
        for (const std::unique_ptr<SampleBuffer>& buffer : m_sampleBuffers) {
            // A sample of `MaxTime` fills the graph's height; a longer one rises past it.
            const auto height = static_cast<float>(m_graphBoundsRect.height * (buffer->SampleTimes()[slot] / MaxTime));
            AddQuad(quads, Rect(left, bottom, m_sampleQuadWidth, height), buffer->GetColor());
            bottom += height;
        }
    }
}

// The profiler

void PerformanceProfiler::Awake() {
    MonoSingleton::Awake();
    m_graphMaterial = m_shader ? New<engine::Material>(m_shader) : New<engine::Material>(kFallbackShader);
    // Graph sizes are fractions of the screen: 100 pixels on a width of 1000 become 0.1. The
    // minimum of 1 prevents a division by zero. The sizes must be set before the first
    // `GetPerformanceGraph`, which places graphs with them.
    const Vector2 screen = glm::max(engine::Screen::Size(), Vector2(1, 1));
    m_graphWidth = GraphPixelHeight / screen.x;
    m_graphHeight = GraphPixelHeight / screen.y;
    m_graphMarginWidth = GraphPixelMargin / screen.x;
    m_graphMarginHeight = GraphPixelMargin / screen.y;
    engine::Log::Info("PerformanceProfiler.Awake");
    // Both buffers must exist before `RenderGraphs` is registered, since it uses them without a
    // check.
    m_otherSampleBuffer = &GetPerformanceGraph("Other").AddSampleBuffer(WithBufferAlpha(kOtherColor));
    m_selfRenderSampleBuffer = &GetPerformanceGraph("Render").AddSampleBuffer(WithBufferAlpha(kRenderColor));
    GetGameObject()->AddComponent<ScriptEventProfilerPre>();
    GetGameObject()->AddComponent<ScriptEventProfilerPost>();
    // The post-render step: last in each frame's pass of the developer screens.
    engine::ImmediateGui::OnGUI() += {this, &PerformanceProfiler::RenderGraphs};
}

void PerformanceProfiler::OnDestroy() { engine::ImmediateGui::OnGUI() -= {this, &PerformanceProfiler::RenderGraphs}; }

// Graphs line up from the left in the order they are first asked for: with a margin of 0.1 and a
// width of 0.2 they start at 0.1, 0.4 and 0.7. The lookup's raw pointers stay valid because the
// list owns each graph by pointer.
PerformanceProfiler::PerformanceGraph& PerformanceProfiler::GetPerformanceGraph(const std::string& identifier) {
    if (const auto found = m_performanceGraphsLookup.find(identifier); found != m_performanceGraphsLookup.end()) {
        return *found->second;
    }
    const float count = static_cast<float>(m_performanceGraphs.size());
    const float left = m_graphMarginWidth + (m_graphMarginWidth + m_graphWidth) * count;
    m_performanceGraphs.push_back(
        std::make_unique<PerformanceGraph>(Rect(left, m_graphMarginHeight, m_graphWidth, m_graphHeight)));
    m_performanceGraphsLookup[identifier] = m_performanceGraphs.back().get();
    return *m_performanceGraphs.back();
}

void PerformanceProfiler::RenderGraphs() {
    if (!Enabled) return;
    engine::Stopwatch stopwatch = engine::Stopwatch::StartNew();
    // Kept from before the index moves on, so the writes after drawing reach the slot just drawn.
    const auto slot = static_cast<size_t>(s_currentSampleBufferIndex);
    m_otherSampleBuffer->SampleTimes()[slot] = 0;
    m_quads.clear();
    double total = 0;
    for (const std::unique_ptr<PerformanceGraph>& graph : m_performanceGraphs) {
        graph->CommitSamples();
        total += graph->CurrentSampleTime();
        graph->RenderGraph(m_quads);
    }
    engine::ImmediateGui::DrawQuads(m_graphMaterial, m_quads);
    s_currentSampleBufferIndex = (s_currentSampleBufferIndex + 1) % SampleBufferLength;
    stopwatch.Stop();
    // Frame time less what the graphs added up to in the pass before: 0.016 - 0.010 leaves 0.006
    // seconds. This and the render time are written after drawing, so they show from the next pass
    // on.
    m_otherSampleBuffer->SampleTimes()[slot] = engine::Time::Delta() - m_previousTotalTime;
    m_previousTotalTime = total;
    m_selfRenderSampleBuffer->SampleTimes()[slot] = stopwatch.ElapsedSeconds();
}

// Script-stage and render timings

void ScriptEventProfiler::OnEnable() { engine::Destroy(engine::Handle<engine::SceneThing>(this)); }

// A stage that has no buffer is simply not timed.
void ScriptEventProfiler::Begin(PerformanceProfiler::SampleBuffer* buffer) {
    if (buffer) buffer->BeginSample();
}

void ScriptEventProfiler::End(PerformanceProfiler::SampleBuffer* buffer) {
    if (buffer) buffer->EndSample();
}

void ScriptEventProfilerPre::Update() {
    // Physics spans open after a fixed step, and a frame may have none, so a span is closed only
    // if the buffer is active; an unmatched end would push its count below 0.
    if (m_physicsUpdateSamplerBuffer && m_physicsUpdateSamplerBuffer->IsActive()) End(m_physicsUpdateSamplerBuffer);
    Begin(m_updateSampleBuffer);
}

// The animation span ends before the late-update span begins, so the two do not overlap.
void ScriptEventProfilerPre::LateUpdate() {
    End(m_animationUpdateSampleBuffer);
    Begin(m_lateUpdateSampleBuffer);
}

void ScriptEventProfilerPre::FixedUpdate() {
    if (m_physicsUpdateSamplerBuffer && m_physicsUpdateSamplerBuffer->IsActive()) End(m_physicsUpdateSamplerBuffer);
    Begin(m_fixedUpdateSampleBuffer);
}

void ScriptEventProfilerPost::Awake() {
    StartRoutine(BeginAnimationEachFrame());
    StartRoutine(BeginPhysicsAfterEachStep());
}

void ScriptEventProfilerPost::Update() { End(m_updateSampleBuffer); }
void ScriptEventProfilerPost::LateUpdate() { End(m_lateUpdateSampleBuffer); }
void ScriptEventProfilerPost::FixedUpdate() { End(m_fixedUpdateSampleBuffer); }

Routine ScriptEventProfilerPost::BeginAnimationEachFrame() {
    while (true) {
        co_await engine::NextFrame();
        Begin(m_animationUpdateSampleBuffer);
    }
}

// Each span lasts until `ScriptEventProfilerPre` reaches its next `FixedUpdate` or `Update`,
// whichever comes first, so two steps in a frame give two spans.
Routine ScriptEventProfilerPost::BeginPhysicsAfterEachStep() {
    while (true) {
        co_await m_waitForFixedUpdate;
        Begin(m_physicsUpdateSamplerBuffer);
    }
}

void RenderProfiler::OnEnable() { engine::Destroy(engine::Handle<engine::SceneThing>(this)); }
