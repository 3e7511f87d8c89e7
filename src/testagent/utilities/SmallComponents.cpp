/*
 * Registers a few small components with the engine and drives a debug readout for the Amazon
 * platform, whose text is rebuilt on each update from the input manager, the selected interface
 * object and the input log.
 */
#include "testagent/utilities/SmallComponents.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "run/input/InputManager.h"
#include "ui/framework/GUIRoot.h"

REGISTER(GenerateTestScriptReferences) {}
REGISTER(AssetFromScriptableObject) {}
REGISTER_AS(Probex::Utilities::TestUtilities::UtilityComponent, "Probex.Utilities.TestUtilities.UtilityComponent") {}

namespace UiTests {

void AmazonDebugTest::Awake() { GetGameObject()->SetActive(Tarvo::BuildPlatform::IsAmazon()); }

void AmazonDebugTest::Update() {
    const auto input = InputManager::Instance();
    const auto root = GUIRoot::Instance();
    // The text field is optional and the managers can be absent, so an update that lacks one of
    // them leaves the old text standing.
    if (!input || !root || !root->GetEventSystem() || !text) return;
    const auto selected = root->GetEventSystem()->Selected();
    std::string logs;
    for (const GulpySharkLog& line : ZQ::Input.Logs()) logs += line.Message + "\n";
    // With no joypad, selection or remote the first line reads "HasJoypadConnected:False
    // Selected:None Remote:False", and the log follows below it.
    text->SetText(engine::Format("HasJoypadConnected:{0} Selected:{1} Remote:{2}\n{3}",
                                 input->HasJoypadConnected() ? "True" : "False", selected ? selected->Name() : "None",
                                 input->IsRemote ? "True" : "False", logs));
}

}  // namespace UiTests

REGISTER_AS(UiTests::AmazonDebugTest, "UiTests.AmazonDebugTest") { OPTIONAL_FIELD(text); }
