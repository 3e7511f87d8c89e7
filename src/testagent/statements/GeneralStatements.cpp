/*
 * Implements statements that a script can call whatever the game, plus the components that do work
 * spread over frames. The macros at the top tie each statement class to its qualified name and to
 * the phrase that names its parameters. For most statements Initialize copies the parameters into
 * members and Run uses them, ending in SetCompleted, SetFailed or, for a compound statement, Skip.
 * WaitForExpectedLog also shares the listener table of RunProbex, so its Cleanup has to give back
 * what Initialize added. The scene behaviours follow another path: SetValuesAndRun starts an
 * operation and Update polls it until it has ended.
 */
#include "testagent/statements/GeneralStatements.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "testagent/agent/RunProbex.h"
#include "testagent/binding/Router.h"
#include "testagent/utilities/ProbexHelper.h"

namespace Probex::Statements {

// The names inside the phrase are the keys that the code asks for: (listener:string) is read by
// GetString("listener"), and the optional zone [duration:...] is tested by
// IsOptionalZoneMatched("duration"). Renaming one side means renaming the other.
SCRIPT_STATEMENT(Logs::WaitForExpectedLog, "Probex.Statements.Logs.WaitForExpectedLog",
                 "vantor.logs.wait [duration:for (time:integer) seconds] to maybe hear (listener:string)");
SCRIPT_STATEMENT(Debug::ForceCrash, "Probex.Statements.Debug.ForceCrash", "ForceCrash");
// The bounds are declared as strings, so Run parses them itself and can fail the statement with
// its own message when a text is no number.
SCRIPT_STATEMENT(General::FloatRndRange, "Probex.Statements.General.FloatRndRange",
                 "FloatRndRange between (minRange:string) and (maxRange:string) and store the result into "
                 "(outVar:variable)");
SCRIPT_STATEMENT(General::IntRndRange, "Probex.Statements.General.IntRndRange",
                 "IntRndRange between (minRange:real) and (maxRange:real) and store the result into (outVar:variable)");
// The operators listed in braces are the same four that Run compares against. A new one needs a
// branch there as well.
SCRIPT_STATEMENT(General::ExpectWarning, "Probex.Statements.General.ExpectWarning",
                 "expectWarning (var1:json) (operator:nonwhitespace{==,!=,>,>=}) (var2:json) with message "
                 "(message:string)");
SCRIPT_STATEMENT(ObjectManipulation::GetValue, "Probex.Statements.ObjectManipulation.GetValue",
                 "getValue (getVar:string) from (component:string) of (objectName:string) and store the result into "
                 "(outVar:variable)");

namespace Logs {

// Used when the script leaves out the duration zone.
constexpr int kDefaultWaitSeconds = 60;

void WaitForExpectedLog::Initialize() {
    ScriptStatementCompound::Initialize();
    listener = GetString("listener");
    // The parameter "time" lies inside the optional zone, so it is read only when that zone was
    // matched.
    const int wait = IsOptionalZoneMatched("duration") ? GetLong("time") : kDefaultWaitSeconds;
    RunProbex::AddListener(listener, true);
    m_listening = true;
    // The deadline is an absolute time: a wait of 30 seconds that starts at 100 ends at 130.
    expectedEndTime = static_cast<float>(wait) + engine::Time::RealSinceStartup();
    // This ends only the initialising phase. Whether the body runs is decided later, in Run.
    SetCompleted();
}

void WaitForExpectedLog::Run() {
    if (engine::Time::RealSinceStartup() > expectedEndTime) Skip();
    // A listener that is no longer registered means that its text was heard. The flag is cleared
    // first, so that Cleanup has nothing left to remove. While the listener is still there and
    // time remains, Run returns without ending the statement.
    if (!RunProbex::CheckForListener(listener)) {
        m_listening = false;
        SetCompleted();
    }
}

void WaitForExpectedLog::Cleanup() {
    // Our own listener goes before the base class cleans up, while the statement is still whole.
    StopListening();
    ScriptStatementCompound::Cleanup();
}

void WaitForExpectedLog::StopListening() {
    // The flag makes a second call harmless, and it spares the table when the text has already
    // been heard.
    if (!m_listening) return;
    m_listening = false;
    const auto found = RunProbex::registeredLogHandlerValues.find(listener);
    // Only an entry whose value is still true is removed; a missing or false one is left as it is.
    if (found != RunProbex::registeredLogHandlerValues.end() && found->second) RunProbex::RemoveListener(listener);
}

}  // namespace Logs

namespace Debug {

void ForceCrash::Run() {
    // Ends the process abnormally, without unwinding the stack or running destructors, so no later
    // cleanup can be counted on.
    std::abort();
    SetCompleted();
}

}  // namespace Debug

namespace General {

void FloatRndRange::Initialize() {
    VantorScriptStatement::Initialize();
    _minRange = GetString("minRange");
    _maxRange = GetString("maxRange");
}

void FloatRndRange::Run() {
    const auto low = engine::TryParseFloat(_minRange);
    const auto high = engine::TryParseFloat(_maxRange);
    // Both texts must parse, or nothing is stored in the script's variable.
    if (!low || !high) return SetFailed("The values inputed are not suitable floats");
    // The result is stored as text, unlike that of IntRndRange, which stores a number.
    SetString("outVar", engine::ToText(engine::Random::Range(*low, *high)));
    SetCompleted();
}

void IntRndRange::Initialize() {
    VantorScriptStatement::Initialize();
    // The cast drops the fraction towards zero, so 2.9 becomes 2 and -2.9 becomes -2. A range from
    // 0.5 to 3.7 therefore runs with the bounds 0 and 3.
    minRange = static_cast<std::int32_t>(GetFloat("minRange"));
    maxRange = static_cast<std::int32_t>(GetFloat("maxRange"));
}

void IntRndRange::Run() {
    // Equal bounds are let through. Reversed ones throw, and when the call came through the script
    // callback, OnScriptStatementCallback reports that as a failed test.
    if (maxRange < minRange) {
        throw engine::RangeError("'minValue' cannot be greater than maxValue.");
    }
    engine::RandomGenerator generator;
    SetDouble("outVar", generator.Range(minRange, maxRange));
    SetCompleted();
}

namespace {

/// Equal by kind and value: an integer never equals a real number.
bool SameValue(const engine::Value& first, const engine::Value& second) {
    // Comparing 1 with 1.0 stops here, and so does comparing 1 with the text "1".
    if (first.IsInteger() != second.IsInteger() || first.IsReal() != second.IsReal()) return false;
    return first == second;
}

}  // namespace

// Its parameters are read when it runs: the initialisation only ends its phase.
void ExpectWarning::Initialize() {
    ScriptStatementCompound::Initialize();
    SetCompleted();
}

void ExpectWarning::Run() {
    // The operator arrives as JSON text with its quotes, so they are stripped before it is
    // compared with the plain symbols below.
    const std::string operation = engine::Text::Replace(GetJson("operator"), "\"", "");
    std::string firstText = GetJson("var1");
    std::string secondText = GetJson("var2");
    engine::Value first = engine::Json::Parse(firstText);
    engine::Value second = engine::Json::Parse(secondText);
    // When the first operand is a list, both sides are compared as the JSON text they arrived in,
    // not element by element. Spacing and order then count: [1, 2] and [1,2] are different. The
    // texts are written again so that they still match the new values.
    if (first.IsList()) {
        first = engine::Value(firstText);
        second = engine::Value(secondText);
        firstText = engine::Json::Write(first);
        secondText = engine::Json::Write(second);
    }

    // The kind of the first operand chooses how both texts are parsed. For 7 and 7, ">=" holds
    // through SameValue while ">" does not. With allowEqual, two equal texts also hold, because
    // equality is tested before the kind is.
    const auto greater = [&](bool allowEqual) {
        if (allowEqual && SameValue(first, second)) return true;
        if (first.IsInteger()) return engine::ParseInt64(firstText) > engine::ParseInt64(secondText);
        if (first.IsReal()) return engine::ParseDouble(firstText) > engine::ParseDouble(secondText);
        // Texts, booleans and null have no order here, so the statement fails instead of guessing
        // one.
        SetFailed(engine::Format("Cannot apply > or >= to {0}", first.KindName()));
        return false;
    };

    bool holds = false;
    if (operation == "==") {
        holds = SameValue(first, second);
    } else if (operation == "!=") {
        holds = !SameValue(first, second);
    } else if (operation == ">") {
        holds = greater(false);
    } else if (operation == ">=") {
        holds = greater(true);
    } else {
        SetFailed("Operator \"" + operation + "\" not recognized");
    }

    if (holds) {
        // Returning here keeps a comparison that holds from reaching the warning and the skip.
        SetCompleted();
        return;
    }
    Test::Warning(GetString("message"));
    Skip();
}

void RotateMe::Update() {
    const auto transform = GetTransform();
    const auto parent = transform->Parent();
    // Without a parent the pivot is the default-constructed vector.
    const engine::Vector3 pivot = parent ? parent->Position() : engine::Vector3();
    const engine::Vector3 axis(static_cast<float>(engine::Random::Range(-1, 1)),
                               static_cast<float>(engine::Random::Range(-1, 1)),
                               static_cast<float>(engine::Random::Range(-1, 1)));
    // A zero axis gives no direction to turn about, so the object keeps still for that frame.
    if (axis != engine::Vector3()) transform->RotateAround(pivot, axis, engine::Time::Delta());

    const auto renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const auto materials = renderer->OwnMaterials();
    // Only the first material is tinted, and an empty first slot ends the update.
    if (materials.empty() || !materials.front()) return;
    engine::Material& material = *materials.front();
    material.SetInt("_SrcBlend", 1);
    material.SetInt("_DstBlend", 10);
    material.SetInt("_ZWrite", 0);
    material.DisableKeyword("_ALPHATEST_ON");
    material.DisableKeyword("_ALPHABLEND_ON");
    material.EnableKeyword("_ALPHAPREMULTIPLY_ON");
    // The blending choice is written twice, as shader properties and keywords above and as render
    // state here. Both must agree when one is changed.
    material.state.blend = engine::BlendMode::Premultiplied;
    material.state.depthWrite = false;
    material.state.queue = engine::RenderQueue::kTransparent;
    // The three colour parts are drawn anew on each update, while the opacity stays at 0.1.
    material.SetMainColor(
        engine::Color(engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 0.1f));
}

REGISTER_AS(RotateMe, "Probex.Statements.General.RotateMe") {}

}  // namespace General

namespace ObjectManipulation {

namespace {

std::string TextOfField(const engine::Data& data) {
    // Absent data gives an empty text and a scalar gives its own. Anything else is joined from its
    // items by recursion, which flattens nesting: [1, [2, 3]] becomes "1, 2, 3".
    if (!data || data.IsScalar()) return data ? data.Text() : std::string();
    std::vector<std::string> pieces;
    for (const engine::Data& item : data.Items()) pieces.push_back(TextOfField(item));
    return engine::Text::Join(", ", pieces);
}

/// The text of the first registered field of that name, from the component's own class up to its bases.
std::optional<std::string> ReadField(engine::Component& component, const std::string& name) {
    const engine::TypeInfo& type = component.GetType();
    // The two lists grow together: selves[i] is the object's address seen as the class levels[i].
    // A base part may lie at another address than the whole object, so toBase converts the pointer
    // at each step.
    std::vector<void*> selves{type.fromObject(&component)};
    std::vector<const engine::TypeInfo*> levels{&type};
    while (levels.back()->base) {
        selves.push_back(levels.back()->toBase(selves.back()));
        levels.push_back(levels.back()->base);
    }
    // The component's own class comes first, so its field wins over one of the same name in a
    // base.
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const engine::FieldInfo& field : levels[level]->fields) {
            // A field without a write operation cannot be turned into data. It is passed over, and
            // the search goes on.
            if (field.name != name || !field.ops->write) continue;
            // The offset counts from the start of the class that declares the field, so it must be
            // added to that level's own pointer.
            return TextOfField(field.ops->write(static_cast<char*>(selves[level]) + field.offset));
        }
    }
    return std::nullopt;
}

}  // namespace

void GetValue::Initialize() {
    VantorScriptStatement::Initialize();
    _objectName = GetString("objectName");
    _getVar = GetString("getVar");
    _component = GetString("component");
}

void GetValue::Run() {
    // Built before the try block because both the failed lookup and the exception handler use it.
    const std::string noField = "Can't find any Field called " + _getVar + " in the component " + _component;
    try {
        const auto object = Utilities::ProbexHelper::FindObject(_objectName);
        if (!object) return SetFailed("Object " + _objectName + " can't be found in the scene");
        engine::Handle<engine::Component> found;
        for (const auto& component : object->GetComponents<engine::Component>()) {
            // The name must match the component's own class exactly; naming a base class does not
            // find it. With several matches the first is taken.
            if (component->GetType().name == _component) {
                found = component;
                break;
            }
        }
        if (!found) return SetFailed("Component " + _component + " can't be found in the object " + _objectName);
        const auto text = ReadField(*found, _getVar);
        if (!text) return SetFailed(noField);
        SetString("outVar", *text);
        SetCompleted();
    } catch (const std::exception&) {
        // A standard exception from any step above ends in this same message, even if the field
        // itself was not the cause.
        SetFailed(noField);
    }
}

}  // namespace ObjectManipulation

namespace Scene {

// A single-mode load replaces the current scenes. Without this the object could vanish before it
// sees its own operation finish.
void LoadSceneStatementBehavior::Awake() { engine::KeepAcrossScenes(engine::Handle<engine::SceneThing>(this)); }

void LoadSceneStatementBehavior::SetValuesAndRun(const std::string& name, bool add) {
    sceneName = name;
    additive = add;
    m_operation =
        engine::Scenes::LoadAsync(sceneName, additive ? engine::LoadMode::Additive : engine::LoadMode::Single);
    // With no operation to wait for, the load counts as completed at once. This class keeps no
    // separate failure flag, so IsCompleted alone does not prove that a scene was loaded.
    if (!m_operation) {
        m_isCompleted = true;
        return;
    }
    m_running = true;
    // An operation that has already finished is reported at once, without waiting for the next
    // Update.
    Check();
}

void LoadSceneStatementBehavior::Update() { Check(); }

void LoadSceneStatementBehavior::Check() {
    // m_running is false before a start and after the end, so Update can call this on every frame
    // at no risk of reporting twice.
    if (!m_running || !m_operation.IsFinished()) return;
    m_isCompleted = true;
    m_running = false;
}

void UnloadSceneStatementBehavior::Awake() { engine::KeepAcrossScenes(engine::Handle<engine::SceneThing>(this)); }

void UnloadSceneStatementBehavior::SetValuesAndRun(const std::string& sceneName) {
    m_operation = engine::Scenes::UnloadAsync(sceneName);
    if (!m_operation) {
        // Both flags are set, so code that waits for IsDone is released and can then read IsFail.
        IsFail = true;
        IsDone = true;
        return;
    }
    m_running = true;
    Check();
}

void UnloadSceneStatementBehavior::Update() { Check(); }

void UnloadSceneStatementBehavior::Check() {
    // IsFail is left untouched here: it records only that the unload could not be started.
    if (!m_running || !m_operation.IsFinished()) return;
    IsDone = true;
    m_running = false;
}

REGISTER_AS(LoadSceneStatementBehavior, "Probex.Statements.Scene.LoadSceneStatementBehavior") {}
REGISTER_AS(UnloadSceneStatementBehavior, "Probex.Statements.Scene.UnloadSceneStatementBehavior") {}

}  // namespace Scene

}  // namespace Probex::Statements
