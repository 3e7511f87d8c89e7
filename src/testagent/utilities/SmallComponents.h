#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

/// Holds the default attributes of generated test-script references; nothing in the game reads them.
class GenerateTestScriptReferences : public engine::Component {
public:
    static inline std::vector<std::string> additionalParameters{"category=\"Generated\"",
                                                                "executionMode=\"Asynchronous\"", "agentNeed=\"1\""};

    REGISTERED(GenerateTestScriptReferences, Component);
};

/// A component that carries no behaviour of its own.
class AssetFromScriptableObject : public engine::Component {
    REGISTERED(AssetFromScriptableObject, Component);
};

namespace Probex::Utilities {

/// The tests' utilities; their one component carries no behaviour of its own.
struct TestUtilities {
    class UtilityComponent : public engine::Component {
        REGISTERED(UtilityComponent, Component);
    };
};

}  // namespace Probex::Utilities

namespace UiTests {

/// A read-out of the input state for the Amazon store build: gamepad, selection, remote and the input log.
class AmazonDebugTest : public engine::Component {
public:
    void Awake() override;
    void Update() override;

    engine::Handle<engine::Label> text;

    REGISTERED(AmazonDebugTest, Component);
};

}  // namespace UiTests
