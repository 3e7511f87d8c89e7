#include "testagent/statements/GeneralStatements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "support/Testing.h"
#include "testagent/statements/StatementRunner.h"
#include "testagent/utilities/ProbexHelper.h"

namespace {

using Probex::Utilities::ProbexHelper;
using Probex::Utilities::EditorTesting::Parameter;
using Probex::Utilities::EditorTesting::StatementRunner;

/// Tries a statement in the editor's way, without the core, through all its phases.
template <class Statement>
struct TriedInEditor {
    explicit TriedInEditor(std::vector<Parameter> parameters) : statement(nullptr, false) {
        statement.editorToolOverride = true;
        statement.parameters = std::move(parameters);
        runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
        statement.runner = runner.Get();
        runner->statement = &statement;
        for (int frame = 0; frame < 8; ++frame) {
            if (runner->HasFailed() || (runner->state == StatementRunner::State::Cleanup && runner->completed)) break;
            RunFrames(1);
        }
    }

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

TEST(ProbexHelper, PathIdsCountPositionsFromTheObjectUpToItsRoot) {
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Filler" + std::to_string(i));
    const auto root = engine::GameObject::Create("Root");
    const auto first = engine::GameObject::Create("First", root->GetTransform());
    const auto second = engine::GameObject::Create("Second", root->GetTransform());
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
    for (const Case& c :
         {Case{"", "abc", 3}, Case{"abcd", "", 4}, Case{"kitten", "sitting", 3}, Case{"BtnPlay", "BtnPlay", 0},
          Case{"Play", "BtnPlay", 3}, Case{"草帽", "草", 1}, Case{"草帽", "帽子", 2}}) {
        EXPECT_EQ(ProbexHelper::LevenshteinDistance(c.s, c.t), c.distance) << c.s << " " << c.t;
    }
    EXPECT_EQ(ProbexHelper::RestoreBrackets("Menu_main\xE2\x9D\xAA"
                                            "Clone\xE2\x9D\xAB"),
              "Menu_main(Clone)");
}

TEST(ProbexHelper, AStaleIdFallsBackToTheNameAndTheClosestOfEqualNamesIsTheFirst) {
    const auto far = engine::GameObject::Create("BtnPlayLonger");
    const auto near = engine::GameObject::Create("BtnPlay");
    const auto twin = engine::GameObject::Create("BtnPlay");
    engine::GameObject::Create("Elsewhere");

    std::vector<std::string> lines;
    const engine::Log::Listener listener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    const auto found = ProbexHelper::FindObject("BtnPlay|99999999");
    EXPECT_EQ(found, near);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Location of BtnPlay was unsuccessful. Continuing to search without the ID...");
    EXPECT_EQ(lines[1], "Located the object by name: BtnPlay|" + ProbexHelper::GetObjectPathId(*near) +
                            ". Consider using this ID next time for better performance.");

    EXPECT_EQ(ProbexHelper::FindObject("BtnPlay|" + ProbexHelper::GetObjectPathId(*twin)), twin);
    twin->SetActive(false);
    EXPECT_EQ(ProbexHelper::FindObject("BtnPlay|" + ProbexHelper::GetObjectPathId(*twin)), twin);
    EXPECT_EQ(ProbexHelper::FindObject("Nothing like it"), nullptr);
    EXPECT_EQ(ProbexHelper::FindObject("Longer"), far);
}

TEST(ProbexHelper, AnIdAlsoNamesAnObjectOfALoadedTemplate) {
    const auto overlay = engine::Resources::Load<engine::GameObject>("Debug/ProbexVisualiser");
    ASSERT_TRUE(overlay);
    const auto readOut = overlay->GetTransform()->Find("Fps")->GetGameObject();
    EXPECT_EQ(ProbexHelper::FindObject("Fps|" + ProbexHelper::GetObjectPathId(*readOut)), readOut);
}

TEST(GeneralStatements, RandomNumbersKeepToTheirRangeAndIntegersTruncateTheirLimits) {
    for (int i = 0; i < 20; ++i) {
        TriedInEditor<Probex::Statements::General::IntRndRange> tried(
            {Given("minRange", "2.9", "real"), Given("maxRange", "5.9", "real")});
        const int result = std::stoi(tried.Result());
        EXPECT_GE(result, 2);
        EXPECT_LE(result, 4);
    }
    TriedInEditor<Probex::Statements::General::IntRndRange> same(
        {Given("minRange", "3", "real"), Given("maxRange", "3", "real")});
    EXPECT_EQ(same.Result(), "3");

    TriedInEditor<Probex::Statements::General::FloatRndRange> real(
        {Given("minRange", "0.5", "string"), Given("maxRange", "0.75", "word")});
    const double value = std::stod(real.Result());
    EXPECT_GE(value, 0.5);
    EXPECT_LE(value, 0.75);

    TriedInEditor<Probex::Statements::General::FloatRndRange> words(
        {Given("minRange", "low", "string"), Given("maxRange", "1", "string")});
    EXPECT_TRUE(words.runner->HasFailed());
}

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

}  // namespace
