#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
class Slider;
class Toggle;
}  // namespace engine

namespace QRV {

class QRVKidsValidate;

/// A developer's panel that makes up the operator's answer about the player's name and age.
class DebugKidsPolicy : public Component {
public:
    static Handle<GameObject> show();
    void onClickOK();

private:
    void Update() override;

    Handle<Toggle> validate;
    Handle<Toggle> adult;
    Handle<Slider> slider;
    Handle<Label> text;

    REGISTERED(DebugKidsPolicy, Component);
};

/// Shows a developer the clock and the records that the rules for minors go by.
class DebugKidsPolicyRecords : public Component {
private:
    void Awake() override;
    void Update() override;

    Handle<Label> m_ServerTime;
    Handle<Label> m_MonthIAPRecord;
    Handle<Label> m_DayPlayTime;
    Handle<Label> m_Age;
    Handle<QRVKidsValidate> profile;

    REGISTERED(DebugKidsPolicyRecords, Component);
};

}  // namespace QRV
