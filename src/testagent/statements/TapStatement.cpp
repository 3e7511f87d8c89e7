/*
 * Presses the pointer at an object's centre in one run and releases it in the next, keeping its
 * progress in members between calls. A run that returns without completing relies on being called
 * again.
 */
#include "testagent/statements/TapStatement.h"

#include "engine/input/InjectInput.h"
#include "engine/ui/events/UiReach.h"
#include "testagent/utilities/ProbexHelper.h"

namespace Probex::Statements::Input {

SCRIPT_STATEMENT(Tap, "Probex.Statements.Input.Tap", "tap (object:string)");

void Tap::Initialize() {
    // The base call already completes the phase; a blank name read afterwards fails it, and the
    // editor's runner tests failure first.
    VantorScriptStatement::Initialize();
    objectName = GetString("object");
}

void Tap::Run() {
    if (m_pressed) {
        engine::InjectInput::MouseUp();
        SetCompleted();
        return;
    }
    const engine::Handle<engine::GameObject> object = objectName.find('|') != std::string::npos
                                                          ? Utilities::ProbexHelper::FindObject(objectName)
                                                          : engine::UiReach::Find(objectName);
    m_obstacle = engine::UiReach::Obstacle(object);
    if (!m_obstacle.empty()) {
        engine::UiReach::ScrollIntoView(object);
        m_seen = false;
        return;
    }
    // An object in a list that still glides is pressed once it has come to rest.
    const engine::Vector2 center = engine::UiReach::Center(object);
    // Two tries in a row must see the centre within one unit: a move from (100, 200) to (100, 230)
    // waits, and a further try at (100, 230) presses.
    const bool still = m_seen && engine::Distance(center, m_lastCenter) <= 1;
    m_seen = true;
    m_lastCenter = center;
    if (!still) return;
    engine::InjectInput::MouseMove(center);
    engine::InjectInput::MouseDown();
    m_pressed = true;
}

void Tap::OnTimeout() {
    // Without this release a timeout between press and release would leave the button held down.
    if (m_pressed) engine::InjectInput::MouseUp();
    SetFailed("Cannot tap " + objectName + ": " + m_obstacle);
}

}  // namespace Probex::Statements::Input
