/*
 * Drives the editor's statement runner frame by frame, without the core, and checks the order of
 * the phases, the handing over of results and the handling of failures. Statement and runner point
 * at each other: the runner calls the phases, and the statement marks its failures on the runner.
 * Parameters and fresh results live on the statement, and the results move to the runner's
 * `output` when a phase completes. A separate case at the end checks a read-out that depends on
 * the selected store.
 */
#include "testagent/statements/StatementRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/build/BuildPlatform.h"
#include "support/Testing.h"
#include "testagent/utilities/SmallComponents.h"

namespace {

using Probex::Utilities::EditorTesting::Parameter;
using Probex::Utilities::EditorTesting::StatementRunner;

/// A statement tried in the editor, without the core: it records its phases and may fail in one of them.
class TriedStatement : public Probex::VantorScriptStatement {
public:
    TriedStatement() : VantorScriptStatement(nullptr, false) { editorToolOverride = true; }

    void Initialize() override {
        phases.push_back("initialize");
        VantorScriptStatement::Initialize();
        // Comes after the base has completed the phase, so this value waits in `returnValues` for
        // the next completion.
        SetString("first", GetString("name"));
    }
    void Run() override {
        phases.push_back("run");
        // Leaves before any result is set and before `SetCompleted`, so nothing is handed over.
        if (failInRun) return SetFailed("no shark");
        SetDouble("second", GetDouble("amount") * 2);
        SetBool("third", true);
        SetCompleted();
    }
    void Cleanup() override {
        phases.push_back("cleanup");
        VantorScriptStatement::Cleanup();
    }

    std::vector<std::string> phases;
    bool failInRun = false;
};

TEST(StatementRunner, RunsThePhasesOnConsecutiveFramesGathersTheResultsAndRemovesItself) {
    TriedStatement statement;
    // "word" serves `GetString` as well as "string" does. The amount of 2.5 is doubled in the run
    // and comes out as "5".
    statement.parameters = {{"name", "", "tiger", "word", {}}, {"amount", "", "2.5", "real", {}}};
    const auto runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
    statement.runner = runner.Get();

    RunFrames(1);
    EXPECT_EQ(runner->state, StatementRunner::State::Ready);
    EXPECT_FALSE(runner->StatementRunning());
    // Given only now, so that the frame before shows the runner idle.
    runner->statement = &statement;

    // This frame only takes the statement up; the next three run one phase each.
    RunFrames(1);
    EXPECT_TRUE(runner->StatementRunning());
    EXPECT_TRUE(statement.phases.empty());
    RunFrames(3);
    EXPECT_EQ(statement.phases, (std::vector<std::string>{"initialize", "run", "cleanup"}));
    // The runner is still there in the frame of the cleanup and gone one frame later, so its
    // output has to be read in between.
    ASSERT_TRUE(runner);
    std::vector<std::string> results;
    for (const Parameter& result : runner->output)
        results.push_back(result.Name + "=" + result.Value + ":" + result.Type);
    EXPECT_EQ(results, (std::vector<std::string>{"first=tiger:string", "second=5:real", "third=True:bool"}));
    EXPECT_TRUE(statement.returnValues.empty());
    RunFrames(1);
    EXPECT_FALSE(runner);
}

TEST(StatementRunner, AFailedRunSkipsTheCleanup) {
    TriedStatement statement;
    statement.failInRun = true;
    statement.parameters = {{"name", "", "tiger", "string", {}}};
    const auto runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
    statement.runner = runner.Get();
    runner->statement = &statement;
    // One frame to take the statement up, one for the initialisation and one for the run that
    // fails.
    RunFrames(3);
    EXPECT_TRUE(runner->HasFailed());
    // The result set after the initialisation completed was never handed over, as the run did not complete.
    EXPECT_TRUE(runner->output.empty());
    ASSERT_EQ(statement.returnValues.size(), 1u);
    EXPECT_EQ(statement.returnValues[0].Value, "tiger");
    RunFrames(1);
    EXPECT_FALSE(runner);
    EXPECT_EQ(statement.phases, (std::vector<std::string>{"initialize", "run"}));
}

TEST(StatementRunner, AnEditorParameterIsFoundByItsTypeOrAsAWord) {
    TriedStatement statement;
    const auto runner = engine::GameObject::Create("Runner")->AddComponent<StatementRunner>();
    statement.runner = runner.Get();
    statement.parameters = {{"amount", "", "3", "real", {}}, {"label", "", "  ", "string", {}}};
    // The parameter exists but is a "real", so asking for it as a string gives an empty text and
    // marks the runner as failed.
    EXPECT_EQ(statement.GetString("amount"), "");
    EXPECT_TRUE(runner->HasFailed());

    // Reset by hand, so that each lookup is judged by itself.
    runner->failed = false;
    // A blank value is returned unchanged, yet it counts as a failure too.
    EXPECT_EQ(statement.GetString("label"), "  ");
    EXPECT_TRUE(runner->HasFailed());

    runner->failed = false;
    EXPECT_FLOAT_EQ(statement.GetFloat("amount"), 3);
    EXPECT_FALSE(runner->HasFailed());
}

}  // namespace

namespace {

TEST(AmazonDebugTest, ItsReadOutIsActiveOnlyInTheAmazonStoreBuild) {
    for (const bool amazon : {false, true}) {
        Tarvo::BuildPlatform::selected.amazon = amazon;
        const auto readOut = engine::GameObject::Create("ReadOut")->AddComponent<UiTests::AmazonDebugTest>();
        EXPECT_EQ(readOut->GetGameObject()->ActiveSelf(), amazon);
    }
    // The loop ends with the flag on, and the selection is shared with later tests.
    Tarvo::BuildPlatform::selected.amazon = false;
}

}  // namespace
