/*
 * Holds the redraw timer and the stock of branch lines for the bolts built on it. FixedUpdate
 * counts down, takes back the branches, has the derived class redraw, and picks the next wait.
 * m_currentLightningChild is the number of lines handed out since they were last hidden, and also
 * the index of the next one. ShouldSprout must therefore agree before NextChild is called.
 */
#include "sharks/effects/LightningBolt.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"

REGISTER(LightningBolt) {
    FIELD(m_line);
    FIELD(m_step);
    FIELD(m_amplitude);
    FIELD(m_startW);
    FIELD(m_endW);
    FIELD(m_vibrato);
    FIELD(m_createLightningChild);
    FIELD(m_childProbability);
}

void LightningBolt::FixedUpdate() {
    // The wait stands still while the game is paused or the bolt has nothing to draw between.
    if (App::paused() || !CanRedraw()) return;
    m_currentTime -= Time::FixedDelta();
    if (m_currentTime > 0) return;
    // Must precede Redraw: it resets the index, without which old branches would stay visible and
    // the stock would run out.
    if (m_createLightningChild) DisableLightningChildren();
    Redraw();
    m_currentTime = Random::Range(0.0f, m_vibrato);
}

void LightningBolt::DisableLightningChildren() {
    for (const Handle<LineRenderer>& line : m_childrenLightnings) {
        if (line) line->SetEnabled(false);
    }
    m_currentLightningChild = 0;
}

// Reads the main line's look, so m_line must be set; ownLayer passes on the colour gradient as
// well as the layer.
void LightningBolt::CreateChildren(bool localSpace, bool ownLayer) {
    for (int i = 0; i < m_maxLightningChildren; ++i) {
        const Handle<GameObject> child = GameObject::Create("ChildLightning" + std::to_string(i), GetTransform());
        if (ownLayer) child->SetLayer(GetGameObject()->Layer());
        const Handle<LineRenderer> line = child->AddComponent<LineRenderer>();
        line->SetSharedMaterial(m_line->SharedMaterial());
        if (ownLayer) line->colorGradient = m_line->colorGradient;
        line->startWidth = line->endWidth = m_endW * 0.5f;
        line->useWorldSpace = !localSpace;
        line->SetEnabled(false);
        m_childrenLightnings.push_back(line);
        m_childrenGameObject.push_back(child);
    }
}

void LightningBolt::ActivateChildren(bool active) {
    for (const Handle<GameObject>& child : m_childrenGameObject) {
        if (child) child->SetActive(active);
    }
}

// m_maxLightningChildren starts at zero, so no branch grows before the lines are made.
bool LightningBolt::ShouldSprout() const {
    return m_createLightningChild && m_currentLightningChild < m_maxLightningChildren &&
           Random::Value() < m_childProbability;
}

Handle<LineRenderer> LightningBolt::NextChild(int points) {
    // The index moves on with each call, and at() throws if it passes the last line.
    const Handle<LineRenderer> line = m_childrenLightnings.at(static_cast<size_t>(m_currentLightningChild++));
    line->SetEnabled(true);
    line->SetPositionCount(points);
    line->startWidth = m_endW;
    line->endWidth = m_endW * 0.5f;
    return line;
}

void LightningBolt::OnDestroy() {
    if (!m_createLightningChild) return;
    for (const Handle<GameObject>& child : m_childrenGameObject) {
        // Destroying the child object takes its line renderer with it, so only the objects are
        // walked.
        if (child) DestroyImmediate(child);
    }
    m_childrenLightnings.clear();
    m_childrenGameObject.clear();
}
