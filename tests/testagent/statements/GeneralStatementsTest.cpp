/*
 * Tests the object search and text helpers of ProbexHelper, several statements, the behaviours
 * that load and unload scenes, and the effect of RotateMe. A statement is tried without the core:
 * it is tied to a runner component, frames pass until the runner reaches the end of its phases or
 * fails, and the result is read from the runner's output. The helpers and behaviours are called
 * directly on objects that the test creates. ForceCrash takes the route callbacks instead and runs
 * in a child process, because it ends the process it runs in.
 */
#include "testagent/statements/GeneralStatements.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "standins/testcore/TestCore.h"
#include "support/Testing.h"
#include "testagent/statements/ScriptStatement.h"
#include "testagent/statements/StatementRunner.h"
#include "testagent/utilities/ProbexHelper.h"

namespace {

using Probex::Utilities::ProbexHelper;
using Probex::Utilities::EditorTesting::Parameter;
using Probex::Utilities::EditorTesting::StatementRunner;

/// Tries a statement in the editor's way, without the core, through all its phases.
template <class Statement>
struct TriedInEditor {
    // Runs the whole statement inside the constructor, so a test can read the outcome as soon as
    // the object exists. The statement gets a null core handle that it does not own.
    explicit TriedInEditor(std::vector<Parameter> parameters) : statement(nullptr, false) {
        statement.editorToolOverride = true;
        statement.parameters = std::move(parameters);
        runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
        statement.runner = runner.Get();
        // The two point at each other: the runner takes the statement through its phases, and the
        // statement leaves its output and failure with the runner.
        runner->statement = &statement;
        // Stops at a failure or once the cleanup phase is complete, and after eight frames at the
        // latest. A statement that needs longer is left unfinished without any complaint, and
        // Result may then give "(none)".
        for (int frame = 0; frame < 8; ++frame) {
            if (runner->HasFailed() || (runner->state == StatementRunner::State::Cleanup && runner->completed)) break;
            RunFrames(1);
        }
    }

    // "(none)" sets a statement that handed nothing over apart from one that handed over an empty
    // value.
    std::string Result() const {
        for (const Parameter& result : runner->output) {
            if (result.Name == "outVar") return result.Value;
        }
        return "(none)";
    }

    Statement statement;
    engine::Handle<StatementRunner> runner;
};

Parameter Given(std::string name, std::string value, std::string type) {
    return {std::move(name), "", std::move(value), std::move(type), {}};
}

// An id has eight digits, filled with zeros from the left, and the object's own position stands
// before its parent's. With Root at place 3, Root is 00000003 and Second, at position 1 below it,
// is 00000013. First, at position 0, gets 00000003 as well, so an id alone does not always tell a
// first child from its parent.
TEST(ProbexHelper, PathIdsCountPositionsFromTheObjectUpToItsRoot) {
    // Take up places ahead of Root, so that its own place is not simply zero.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Filler" + std::to_string(i));
    const auto root = engine::GameObject::Create("Root");
    const auto first = engine::GameObject::Create("First", root->GetTransform());
    const auto second = engine::GameObject::Create("Second", root->GetTransform());
    // Read rather than assumed, since the scene may hold other roots. The expected texts have room
    // for one digit, so the place must stay below 10.
    const int rootPlace = root->GetTransform()->SiblingIndex();
    EXPECT_EQ(ProbexHelper::GetObjectPathId(*root), std::string(7, '0') + std::to_string(rootPlace));
    EXPECT_EQ(ProbexHelper::GetObjectPathId(*second), std::string(6, '0') + "1" + std::to_string(rootPlace));
    EXPECT_EQ(ProbexHelper::GetObjectPathId(*first), std::string(6, '0') + "0" + std::to_string(rootPlace));
}

TEST(ProbexHelper, EditDistancesAndBrackets) {
    struct Case {
        const char* s;
        const char* t;
        int distance;
    };
    // Distances count characters, not bytes: dropping one Chinese character costs 1, though it
    // takes three bytes in UTF-8. "kitten" becomes "sitting" in 3 steps, two replacements and one
    // added letter.
    for (const Case& c :
         {Case{"", "abc", 3}, Case{"abcd", "", 4}, Case{"kitten", "sitting", 3}, Case{"BtnPlay", "BtnPlay", 0},
          Case{"Play", "BtnPlay", 3}, Case{"草帽", "草", 1}, Case{"草帽", "帽子", 2}}) {
        EXPECT_EQ(ProbexHelper::LevenshteinDistance(c.s, c.t), c.distance) << c.s << " " << c.t;
    }
    // The literal is split after the first bracket because the C of "Clone" is a hex digit and
    // would be read as part of the escape before it.
    EXPECT_EQ(ProbexHelper::RestoreBrackets("Menu_main\xE2\x9D\xAA"
                                            "Clone\xE2\x9D\xAB"),
              "Menu_main(Clone)");
}

// Near and twin share a name, so only the order of creation or an id can tell them apart.
TEST(ProbexHelper, AStaleIdFallsBackToTheNameAndTheClosestOfEqualNamesIsTheFirst) {
    const auto far = engine::GameObject::Create("BtnPlayLonger");
    const auto near = engine::GameObject::Create("BtnPlay");
    const auto twin = engine::GameObject::Create("BtnPlay");
    engine::GameObject::Create("Elsewhere");

    std::vector<std::string> lines;
    const engine::Log::Listener listener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    // No object has this id, so the search goes on by name. Near and twin both match exactly, and
    // near, made first, wins.
    const auto found = ProbexHelper::FindObject("BtnPlay|99999999");
    EXPECT_EQ(found, near);
    // Read before the searches below, which may add lines of their own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Location of BtnPlay was unsuccessful. Continuing to search without the ID...");
    EXPECT_EQ(lines[1], "Located the object by name: BtnPlay|" + ProbexHelper::GetObjectPathId(*near) +
                            ". Consider using this ID next time for better performance.");

    // A valid id beats the order: twin is found although near has the same name and comes first.
    // It is found by its id even when inactive.
    EXPECT_EQ(ProbexHelper::FindObject("BtnPlay|" + ProbexHelper::GetObjectPathId(*twin)), twin);
    twin->SetActive(false);
    EXPECT_EQ(ProbexHelper::FindObject("BtnPlay|" + ProbexHelper::GetObjectPathId(*twin)), twin);
    EXPECT_EQ(ProbexHelper::FindObject("Nothing like it"), nullptr);
    // By edit distance "BtnPlay" would be closer, 6 against 7, but only "BtnPlayLonger" contains
    // the text searched for.
    EXPECT_EQ(ProbexHelper::FindObject("Longer"), far);
}

// The object belongs to a loaded template and was not created in the scene, so a search of the
// scene's objects alone would miss it.
TEST(ProbexHelper, AnIdAlsoNamesAnObjectOfALoadedTemplate) {
    const auto overlay = engine::Resources::Load<engine::GameObject>("Debug/ProbexVisualiser");
    ASSERT_TRUE(overlay);
    const auto readOut = overlay->GetTransform()->Find("Fps")->GetGameObject();
    EXPECT_EQ(ProbexHelper::FindObject("Fps|" + ProbexHelper::GetObjectPathId(*readOut)), readOut);
}

// The limits 2.9 and 5.9 are cut to 2 and 5, and the upper one is excluded, which leaves 2, 3 and
// 4. Twenty tries make it likely, though not certain, that a wrong limit shows.
TEST(GeneralStatements, RandomNumbersKeepToTheirRangeAndIntegersTruncateTheirLimits) {
    for (int i = 0; i < 20; ++i) {
        TriedInEditor<Probex::Statements::General::IntRndRange> tried(
            {Given("minRange", "2.9", "real"), Given("maxRange", "5.9", "real")});
        const int result = std::stoi(tried.Result());
        EXPECT_GE(result, 2);
        EXPECT_LE(result, 4);
    }
    // Equal limits leave no number below the upper one, and the statement gives the limit itself
    // instead of failing.
    TriedInEditor<Probex::Statements::General::IntRndRange> same(
        {Given("minRange", "3", "real"), Given("maxRange", "3", "real")});
    EXPECT_EQ(same.Result(), "3");

    // Limits given as a string or a word are read as numbers too. Only a text that is no number,
    // such as "low" below, makes the statement fail.
    TriedInEditor<Probex::Statements::General::FloatRndRange> real(
        {Given("minRange", "0.5", "string"), Given("maxRange", "0.75", "word")});
    const double value = std::stod(real.Result());
    EXPECT_GE(value, 0.5);
    EXPECT_LE(value, 0.75);

    TriedInEditor<Probex::Statements::General::FloatRndRange> words(
        {Given("minRange", "low", "string"), Given("maxRange", "1", "string")});
    EXPECT_TRUE(words.runner->HasFailed());
}

// The value comes back as text, in lower case for a bool. A missing object, a missing field and a
// missing component each make the statement fail, and each is tried with the other parts of the
// request changed as little as possible.
TEST(GeneralStatements, GetValueReadsARegisteredFieldOfANamedComponent) {
    const auto object = engine::GameObject::Create("Target");
    object->AddComponent<engine::Toggle>()->SetIsOnSilently(true);
    TriedInEditor<Probex::Statements::ObjectManipulation::GetValue> found({Given("objectName", "Target", "string"),
                                                                           Given("getVar", "isOn", "string"),
                                                                           Given("component", "Toggle", "string")});
    EXPECT_FALSE(found.runner->HasFailed());
    EXPECT_EQ(found.Result(), "true");

    TriedInEditor<Probex::Statements::ObjectManipulation::GetValue> missingObject(
        {Given("objectName", "Nowhere", "string"), Given("getVar", "x", "string"),
         Given("component", "Probex.Utilities.EditorTesting.StatementRunner", "string")});
    EXPECT_TRUE(missingObject.runner->HasFailed());

    TriedInEditor<Probex::Statements::ObjectManipulation::GetValue> missingField(
        {Given("objectName", "Target", "string"), Given("getVar", "speed", "string"),
         Given("component", "Toggle", "string")});
    EXPECT_TRUE(missingField.runner->HasFailed());

    TriedInEditor<Probex::Statements::ObjectManipulation::GetValue> missingComponent(
        {Given("objectName", "Target", "string"), Given("getVar", "isOn", "string"),
         Given("component", "Button", "string")});
    EXPECT_TRUE(missingComponent.runner->HasFailed());
}

TEST(SceneStatementBehaviours, LoadAndUnloadFrameByFrameAndOutliveTheScenesThatTheyChange) {
    using Probex::Statements::Scene::LoadSceneStatementBehavior;
    using Probex::Statements::Scene::UnloadSceneStatementBehavior;
    // Both scenes have to be provided before the first load, as they exist only as these texts.
    engine::Content::Provide("scenes/Harbour.yaml", "children: {dock: {}}");
    engine::Content::Provide("scenes/Reef.yaml", "children: {coral: {}}");
    engine::Scenes::Load("Harbour");
    // Both are made while Harbour is the loaded scene. The replacing load further down removes
    // Harbour, and they have to survive that.
    const auto added = engine::GameObject::Create("Adder")->AddComponent<LoadSceneStatementBehavior>();
    const auto unloader = engine::GameObject::Create("Unloader")->AddComponent<UnloadSceneStatementBehavior>();

    added->SetValuesAndRun("Reef", true);
    EXPECT_EQ(added->sceneName, "Reef");
    EXPECT_TRUE(added->additive);
    EXPECT_FALSE(added->IsCompleted());  // it loads at the start of a later frame
    ASSERT_TRUE(RunUntil([&] { return added->IsCompleted(); }, 1));
    EXPECT_TRUE(engine::Scenes::Find("Reef"));
    EXPECT_TRUE(engine::Scenes::Find("Harbour"));

    unloader->SetValuesAndRun("Reef");
    ASSERT_TRUE(RunUntil([&] { return unloader->IsDone; }, 1));
    EXPECT_FALSE(unloader->IsFail);
    EXPECT_FALSE(engine::Scenes::Find("Reef"));

    // Without the additive flag the load replaces what is there, so Harbour goes as Reef comes.
    const auto replacing = engine::GameObject::Create("Replacer")->AddComponent<LoadSceneStatementBehavior>();
    replacing->SetValuesAndRun("Reef", false);
    ASSERT_TRUE(RunUntil([&] { return replacing->IsCompleted(); }, 1));
    EXPECT_FALSE(engine::Scenes::Find("Harbour"));
    ASSERT_TRUE(added && unloader && replacing);  // each outlived the scene that it was made in
    EXPECT_TRUE(added->IsCompleted());
    EXPECT_TRUE(unloader->IsDone);

    // Harbour is gone by now. The failure is known within the call, without a frame passing, and
    // IsDone is set along with IsFail, so a caller that waits only for IsDone does not wait for
    // ever.
    const auto nothingThere = engine::GameObject::Create("Unloader")->AddComponent<UnloadSceneStatementBehavior>();
    nothingThere->SetValuesAndRun("Harbour");
    EXPECT_TRUE(nothingThere->IsFail);
    EXPECT_TRUE(nothingThere->IsDone);

    AllowError("Nowhere");
    // A scene that does not exist counts as completed at once, unlike a real load, which takes
    // until a later frame.
    const auto missing = engine::GameObject::Create("Loader")->AddComponent<LoadSceneStatementBehavior>();
    missing->SetValuesAndRun("Nowhere", true);
    EXPECT_TRUE(missing->IsCompleted());
}

// Spun starts 100 units from its parent. After 60 frames it must still be 100 away and yet have
// moved, which rules out both standing still and turning on its own axis.
TEST(RotateMe, SpinsItsObjectAboutItsParentAndTintsItsFirstMaterialSeeThrough) {
    const auto parent = engine::GameObject::Create("Pivot");
    parent->GetTransform()->SetPosition(engine::Vector3(5, 0, 0));
    const auto spun = engine::GameObject::Create("Spun", parent->GetTransform());
    spun->GetTransform()->SetPosition(engine::Vector3(5, 0, 100));
    const auto renderer = spun->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Default());
    spun->AddComponent<Probex::Statements::General::RotateMe>();

    RunFrames(60);
    const engine::Vector3 position = spun->GetTransform()->Position();
    EXPECT_NEAR(engine::Distance(position, engine::Vector3(5, 0, 0)), 100.0f, 0.01f);
    EXPECT_GT(engine::Distance(position, engine::Vector3(5, 0, 100)), 0.01f);

    // Reads the material that the renderer shows, as the shared default was only the starting
    // point.
    const engine::Material& material = renderer->ShownMaterial();
    EXPECT_EQ(material.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(material.GetInt("_DstBlend"), 10);
    EXPECT_EQ(material.GetInt("_ZWrite"), 0);
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHABLEND_ON"));
    // Of the three alpha keywords just this one may be on.
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(material.state.queue, engine::RenderQueue::kTransparent);
    const engine::Color tint = material.MainColor();
    EXPECT_FLOAT_EQ(tint.a, 0.1f);
    // The colour itself is not fixed by the test; only its range and the alpha of 0.1 are.
    for (const float channel : {tint.r, tint.g, tint.b}) {
        EXPECT_GE(channel, 0.0f);
        EXPECT_LE(channel, 1.0f);
    }
}

// GoogleTest runs suites whose names end in DeathTest before the others. The threadsafe style
// starts the test binary afresh for the child, so the child does not inherit threads in an unknown
// state.
TEST(ForceCrashDeathTest, EndsTheGameAtOnceWithAnAbort) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Route = Probex::ScriptRouteID;
    // Sends one step to the statement with the same two numbers each time, so that Initialize and
    // Run reach the instance that Create made.
    const auto route = [](Route id) {
        Probex::ScriptStatement::OnScriptStatementCallback(static_cast<std::int32_t>(id),
                                                           "Probex.Statements.Debug.ForceCrash", 1, 1);
    };
    // The core is registered inside the block, so only the child process has it. Reaching the exit
    // with code 0 fails the test, because the child must die by SIGABRT.
    EXPECT_EXIT(
        {
            standins::testcore::Register();
            route(Route::StatementCreate);
            route(Route::StatementInitialize);
            route(Route::StatementRun);
            std::_Exit(0);  // the statement did not end the process
        },
        testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
