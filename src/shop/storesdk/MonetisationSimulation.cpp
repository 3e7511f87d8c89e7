/*
 * Lets a person choose each store answer from an on-screen popup. `Answer` passes its reply to the
 * controller, which puts a `SimulationComponent` on a new host object; the component draws one
 * button for each choice and calls back with the value of the pressed one. `IsDone` then stops the
 * drawing and ends the controller's waiting routine, so replies come in a later frame than the
 * request.
 */
#include "shop/storesdk/MonetisationSimulation.h"

#include "engine/core/Register.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/RectTransform.h"
#include "shop/storesdk/MonetisationDummy.h"
#include "shop/storesdk/VantorHelper.h"

namespace Morvane::Nerith::MonetisationCore {

namespace {

constexpr int kOverTheGame = 32000;  // the blocker's canvas order
constexpr float kFirstRowY = 56.25f;
constexpr int kButtonFontSize = 21;
constexpr int kBackgroundSize = 2;  // pixels a side

}  // namespace

namespace Simulation {

REGISTER(SimulationComponent) {}

void SimulationComponent::Show(std::function<void(int)> callback, std::string title, std::string typeName,
                               std::vector<Choice> choices) {
    type = std::move(typeName);
    enums = std::move(choices);
    userActionFinished = std::move(callback);
    // Centres a button on the screen; `ButtonRect` then shifts it left or right by column. This is
    // worked out once for each popup, while the box behind follows the screen size every frame.
    buttonStartX = static_cast<float>(Screen::Width()) * 0.5f - buttonWidth / 2;
    boxTitle = std::move(title);
    showPopup = true;
    BuildBlocker();
}

void SimulationComponent::BuildBlocker() {
    const Handle<GameObject> blocker = GameObject::Create("CanvasBlocker", GetTransform(), RectTransform::StaticType());
    blocker->AddComponent<Canvas>()->sortingOrder = kOverTheGame;
    const Handle<Image> shade = blocker->AddComponent<Image>();
    shade->SetColor(Color(0, 0, 0, 1));
    // Anchors at opposite corners stretch the shade over the whole parent area.
    blocker->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
}

Rect SimulationComponent::ButtonRect(size_t index) const {
    // Integer division puts two choices on a row: index 3 gives row 1, in the right column, at y
    // 56.25 plus one `kRowStep`.
    const float row = static_cast<float>(index / 2);
    const float x = buttonStartX + (index % 2 == 0 ? -kColumnOffset : kColumnOffset);
    return {x, kFirstRowY + row * kRowStep, buttonWidth, buttonHeight};
}

void SimulationComponent::Pick(int value) {
    // The callback runs before `IsDone` is set, so the waiting routine cannot end before the
    // answer has been given.
    if (userActionFinished) userActionFinished(value);
    IsDone = true;
}

Ref<Texture> SimulationComponent::MakeTex(int width, int height, Color color) {
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.SetPixel(x, y, color);
    return New<Texture>(std::move(pixels));
}

void SimulationComponent::Update() {
    if (!showPopup || IsDone) return;
    // The styles are made on the first drawn frame and kept, so the texture is not built anew
    // every frame.
    if (!boxStyle) {
        boxStyle = ImmediateGui::GetSkin().box;
        boxStyle->fontSize = fontSize;
        boxStyle->background = MakeTex(kBackgroundSize, kBackgroundSize, Color(0, 0, 0, 1));
    }
    ImmediateGui::Box({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}, boxTitle,
                      *boxStyle);
    if (!buttonStyle) {
        buttonStyle = ImmediateGui::GetSkin().button;
        buttonStyle->fontSize = kButtonFontSize;
    }
    buttonStartY = kFirstRowY;
    for (size_t i = 0; i < enums.size(); ++i) {
        // The rest are still drawn after a press.
        if (ImmediateGui::Button(ButtonRect(i), enums[i].name, *buttonStyle)) Pick(enums[i].value);
        if (i % 2 == 1) buttonStartY += kRowStep;
    }
}

void SimulationController::Show(std::function<void(int)> callback, std::string title, std::string typeName,
                                std::vector<SimulationComponent::Choice> choices) {
    const Handle<GameObject> host = VantorHelper::RunRoutineOnNewHost("SimulationController", WaitForPick());
    simulationComponent = host->AddComponent<SimulationComponent>();
    simulationComponent->Show(std::move(callback), std::move(title), std::move(typeName), std::move(choices));
}

Routine SimulationController::WaitForPick() {
    // Overlapping requests all watch the latest popup.
    do {
        // Waits a frame before the first check, because `Show` starts this routine before it
        // stores the new component. Until then the field is empty or still holds the previous
        // popup, whose `IsDone` may be true.
        co_await NextFrame();
    } while (!(simulationComponent && simulationComponent->IsDone));
}

}  // namespace Simulation

namespace Monetisation {

void MonetisationSimulation::Initialise() {
    // Does not go through `Answer`, whose reply takes a `ResultState`: the choices here are those
    // of `InitialisationState`.
    simulationController->ShowPopUp<InitialisationState>({this, &MonetisationSimulation::OnInitialisedHandler},
                                                         "Initialise - InitialisationState");
}

void MonetisationSimulation::Answer(std::string title, std::function<void(ResultState)> reply) {
    // The reply is copied into the callback, as it has to last until a button is pressed, long
    // after this call has returned.
    simulationController->ShowPopUp<ResultState>({this, [reply](ResultState state) { reply(state); }},
                                                 std::move(title));
}

}  // namespace Monetisation
}  // namespace Morvane::Nerith::MonetisationCore
