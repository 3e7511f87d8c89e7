#pragma once

#include "app/sound/SoundEffect.h"
#include "foundation/Prelude.h"
#include "foundation/events/ListEventListener.h"
#include "liveops/missions/MissionEvents.h"

namespace engine {
class Sprite;
}
namespace Tarvo {
class IValidationBuilder;
}
namespace Tarvo::MissionSystem::EventCriteria {
class Criteria;
}

/// Saves store these numbers.
ENUM(MissionStatus, eUnavailable, eAvailable, eActive, eCompleted);

/// One task of one shark. While active it listens to the run's events and counts those that meet its criteria; when it
/// completes it pays its reward. Only the status is saved, so progress starts over in each run.
class NewMission : public Component, public Tarvo::IEventListener<Tarvo::MissionSystem::MissionEventBase> {
public:
    using Criteria = Tarvo::MissionSystem::EventCriteria::Criteria;
    using MissionEventBase = Tarvo::MissionSystem::MissionEventBase;
    CLASS_ENUM(RewardType, eCoins, eGems);

    MissionStatus Status() const { return m_status; }
    void SetUnavailable() { Retire(MissionStatus::eUnavailable); }
    void SetAvailable() { Retire(MissionStatus::eAvailable); }
    void SetActive();
    void SetComplete();

    void EventFired(const MissionEventBase& event) override;

    virtual std::string LocalisedName() const;
    virtual std::string LocalisedDescription() const;
    std::string LocalisedReportComplete() const;
    Ref<Sprite> GetIcon() const;
    const std::string& GetAchievementID() const { return Name; }
    const Ref<Criteria>& EventCriteria() const { return m_eventCriteria; }

    /// From 0 to 1, whatever the status.
    float GetPercentageOfCompletionNormalized();
    virtual float GetActivePercentageOfCompletionNormalized() = 0;
    virtual void ResetMission() {}
    /// Once a frame while it is active in a run.
    virtual void PrefabUpdate() {}
    virtual void EventPassed(const MissionEventBase& event) = 0;
    /// Fills in the placeholders of one of its texts.
    virtual std::string FormatForCriteria(const std::string& text) const = 0;
    virtual bool HasToSetCompleted() const { return false; }

    std::string PrintInfoPretty();
    void Validate(Tarvo::IValidationBuilder& builder) const { ValidateInherited(builder); }

    // The three texts are keys. The name is also the platform's achievement id.
    std::string Name;
    std::string Description;
    std::string ReportComplete;
    std::string IconName;
    int rewardAmount = 0;
    RewardType rewardType = RewardType::eCoins;
    bool restartOnCompletion = false;
    SoundEffect m_SfxCompletion = SoundEffect::sfx_Illegal;
    Ref<Criteria> m_eventCriteria;
    Ref<Criteria> m_resetCriteria;

    bool IsSuperMission = false;
    MissionStatus m_status = MissionStatus::eUnavailable;

protected:
    void Awake() override { SetEnabled(false); }
    virtual void OnPrintInfoPretty(std::string& text) const = 0;
    virtual void ValidateInherited(Tarvo::IValidationBuilder& builder) const = 0;

private:
    void Retire(MissionStatus status);
    void PayReward();
    Routine ShowCompleteMessage();
    void AnnounceCompletion();

    REGISTERED(NewMission, Component);
};
