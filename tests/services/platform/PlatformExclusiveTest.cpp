/*
 * Checks the components that hide or destroy a game object by platform, player or gamepad.
 * MakeWith builds an object carrying one rule, RunFrames lets the component act, and the test then
 * looks at the object's active flag, or at whether its handle still points to a living object. The
 * last test does the same with rules stored in a prefab.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/resources/Resources.h"
#include "run/input/InputManager.h"
#include "services/platform/PlatformExclusive.h"
#include "support/Game.h"

namespace {

template <class T>
Handle<GameObject> MakeWith(typename T::DeactivateType type) {
    // The object stays inactive until the rule is set, so the component does not wake with its
    // default rule.
    const Handle<GameObject> object = GameObject::Create("Ruled");
    object->SetActive(false);
    object->AddComponent<T>()->m_deactivateType = type;
    object->SetActive(true);
    return object;
}

}  // namespace

TEST(PlatformExclusive, EachRuleHidesOrDestroysAsItSays) {
    Game game;
    game.GoToMainMenu();
    // The reef shark is neither the Devada nor the Ghost, which settles the three rules that
    // depend on the shark.
    SharkStats::OfRoot()->currentShark = SharkType::reef;
    using X = DeactivateForX::DeactivateType;
    using C = DeactivateForController::DeactivateType;
    // A row sets either x or controller. When alive is false the rule destroys the object, and
    // active is not looked at.
    struct Case {
        std::optional<X> x;
        std::optional<C> controller;
        bool active, alive;
    };
    // On an Android PC, an adult's, with the edition's cloud save and no gamepad, in the front end.
    for (const auto& [x, controller, active, alive] : std::vector<Case>{
             {X::HideAlways, {}, false, true},
             {X::HideIfCloudSaveDontGoViaFacebook, {}, false, true},
             {X::HideForChildren, {}, true, true},
             {X::HideForCloudGaming, {}, true, true},
             {X::HideForNonCloudGaming, {}, false, true},
             {X::HideIfSharkIsntDevada, {}, false, false},
             {X::HideIfPlayerIsntGhost, {}, false, false},
             {X::HideIfPlayerIsGhost, {}, true, true},
             {X::HideForAndroidPC, {}, false, true},
             {X::HideForNonAndroidPC, {}, true, true},
             {X::HideIsNotMainMenu, {}, true, true},
             {X::HideDAZTips, {}, true, true},
             {{}, C::HideWhenJoypadIsAttached, true, true},
             {{}, C::HideWhenNoJoypadAttached, false, true},
             {{}, C::HideForNonConsoles, false, true},
             {{}, C::HideForNonChildren, false, true},
             {{}, C::HideWhenNoJoypadAttachedNorAndroidPC, true, true},
         }) {
        SCOPED_TRACE(x ? ToText(*x) : ToText(*controller));
        const Handle<GameObject> object =
            x ? MakeWith<DeactivateForX>(*x) : MakeWith<DeactivateForController>(*controller);
        RunFrames();
        // The handle turns false once its object is destroyed, so this has to hold before
        // ActiveSelf may be called on it.
        ASSERT_EQ(static_cast<bool>(object), alive);
        if (alive) EXPECT_EQ(object->ActiveSelf(), active);
    }
}

TEST(PlatformExclusive, AGamepadHidesForGoodAndADevadaShouldNeverHaveLeft) {
    Game game;
    game.GoToMainMenu();
    SharkStats::OfRoot()->currentShark = SharkType::devada;
    const Handle<GameObject> pad =
        MakeWith<DeactivateForController>(DeactivateForController::DeactivateType::HideWhenJoypadIsAttached);
    const Handle<GameObject> devada = MakeWith<DeactivateForX>(DeactivateForX::DeactivateType::HideIfSharkIsntDevada);
    RunFrames(2);
    ASSERT_TRUE(pad->ActiveSelf());
    ASSERT_TRUE(devada);

    // Both conditions are switched on for two frames and then back off. The objects must not
    // return: the first stays hidden and the second stays destroyed, so a rule's effect outlasts
    // its cause.
    InputManager::Instance()->mHasGamePadConnected = true;
    SharkStats::OfRoot()->currentShark = SharkType::reef;
    RunFrames(2);
    InputManager::Instance()->mHasGamePadConnected = false;
    SharkStats::OfRoot()->currentShark = SharkType::devada;
    RunFrames(2);
    EXPECT_FALSE(pad->ActiveSelf());
    EXPECT_FALSE(devada);
}

TEST(PlatformExclusive, TheAuthoredExamplesKeepWhatThisDeviceAllows) {
    const Handle<GameObject> objects = Instantiate(Resources::Load<GameObject>("Prefabs/PlatformExclusiveObjects"));
    RunFrames();
    // Looks a child up by its name in the prefab, so renaming one there means renaming it here.
    const auto active = [&](const char* name) {
        return objects->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
    };
    EXPECT_TRUE(active("HiddenWithAGamepad"));
    EXPECT_TRUE(active("AndroidOnly"));
    EXPECT_TRUE(active("WithTheSisterGame"));
    EXPECT_TRUE(active("NotOnIos"));
}
