#pragma once

#include "foundation/Prelude.h"
#include "run/input/IPlayerInputProvider.h"

class Edible;
class Spawner;

namespace Tarvo {
class ITimer;
class Player;
}  // namespace Tarvo

namespace Tarvo::PlayerInput {

/// The settings that all bots share.
struct ExperimentalAIPlayerInputProviderData {
    CLASS_ENUM(TimeScalePreset, X1, X2, X3, X4, X9, X0_5, X0_1);

    static ExperimentalAIPlayerInputProviderData& Instance();
    float GetTimeScale() const;

    TimeScalePreset TimeScale = TimeScalePreset::X1;
    bool UseAbility = true;
};

/// A bot for unattended play, never in a production build. It chases the nearest prey, boosts on a full gauge, fires
/// the ability when it can, and jumps to food when it is stuck. It owns the time scale while it runs.
class ExperimentalAIPlayerInputProvider : public IPlayerInputProvider {
public:
    static constexpr float DistanceToCoverToAvoidReset = 5;
    static constexpr float TimeUntilResetReset = 2;
    static constexpr Vector2 ResetPosition{0, -10};
    static constexpr std::string_view ForbiddenEdibles[] = {"xmasPresent", "collectableItem1"};

    explicit ExperimentalAIPlayerInputProvider(Handle<Player> player);

    void Tick() override;
    Vector2 GetMoveDirection() override;
    bool IsBoosting() override;
    void Dispose() override { Time::SetScale(1); }

private:
    void CheckStuck();
    Vector2 ChooseResetPosition() const;
    Handle<Edible> NearestEdible() const;
    Handle<Spawner> NearestSpawner() const;

    const Handle<Player> _player;
    const Ref<ITimer> _resetTimer;
    Vector2 _startPositionToCheckForReset{};
    bool _needsNewRandomDirection = true;
    Vector2 _randomDirection{};
    bool _firstGr = true;  // these two keep a log line from repeating
    bool _boostLog = true;
};

}  // namespace Tarvo::PlayerInput
