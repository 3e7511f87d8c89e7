#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"
#include "engine/ui/ImmediateGui.h"
#include "shop/storesdk/MonetisationDummy.h"

namespace Morvane::Nerith::MonetisationCore::Simulation {

/// A full-screen popup that offers every value of an enumeration as a button and passes on the one a tester picks.
/// It blocks the game's interface beneath while it is up.
class SimulationComponent : public Component {
public:
    static constexpr int fontSize = 42;
    static constexpr float buttonWidth = 350;
    static constexpr float buttonHeight = 45;
    static constexpr float kRowStep = 56.25f;
    static constexpr float kColumnOffset = 182;

    struct Choice {
        int value;
        std::string name;
    };

    /// `enums` in ascending order of value.
    void Show(std::function<void(int)> callback, std::string title, std::string typeName, std::vector<Choice> choices);
    /// The press of a value's button.
    void Pick(int value);
    /// Where the button of the value at `index` stands: two columns about the middle, in rows 56.25 apart.
    Rect ButtonRect(size_t index) const;

    /// A picture of `width` by `height` pixels, every one of them `color`.
    static Ref<Texture> MakeTex(int width, int height, Color color);

    float buttonStartX = 0;
    float buttonStartY = 0;
    std::optional<ImmediateGui::Style> boxStyle;     // made on first use
    std::optional<ImmediateGui::Style> buttonStyle;  // made on first use
    std::string type;
    std::vector<Choice> enums;
    std::function<void(int)> userActionFinished;
    bool showPopup = false;
    std::string boxTitle;
    bool IsDone = false;

private:
    void Update() override;
    void BuildBlocker();

    REGISTERED(SimulationComponent, Component);
};

/// Shows the popup of each simulated request; it keeps only the latest.
class SimulationController : public Object {
public:
    template <NamedEnum T>
    void ShowPopUp(Action<T> callback, std::string title) {
        std::vector<SimulationComponent::Choice> choices;
        for (T value : EnumValues<T>()) choices.push_back({static_cast<int>(value), EnumName(value)});
        std::ranges::sort(choices, {}, &SimulationComponent::Choice::value);
        Show([callback](int value) { callback(static_cast<T>(value)); }, std::move(title), DescribeEnum(T{}).Name(),
             std::move(choices));
    }

    Handle<SimulationComponent> simulationComponent;

private:
    void Show(std::function<void(int)> callback, std::string title, std::string typeName,
              std::vector<SimulationComponent::Choice> choices);
    Routine WaitForPick();
};

}  // namespace Morvane::Nerith::MonetisationCore::Simulation

namespace Morvane::Nerith::MonetisationCore::Monetisation {

/// A store whose every answer a tester picks on a full-screen popup of the possible states.
class MonetisationSimulation : public MadeUpMonetisation {
public:
    MonetisationSimulation() : MadeUpMonetisation(true) {}
    void Initialise() override;

    Ref<Simulation::SimulationController> simulationController = New<Simulation::SimulationController>();

private:
    void Answer(std::string title, std::function<void(ResultState)> reply) override;
};

}  // namespace Morvane::Nerith::MonetisationCore::Monetisation
