#pragma once

#include "foundation/Prelude.h"
#include "regional/shell/events/QRVEventManager.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace QRV {

/// The gift-code popup's content: the player types a code, the operator checks it and names the pack that it gives,
/// and the store grants that pack.
class Popup_ExchargeCode : public Component {
public:
    static constexpr int kShortestSentCode = 5;  // in characters; shorter codes are never sent

    void OnSureButtonClick();
    void OnGiftExchangeSucceeded(QRVEvents kind, QRVEventArguments parameters);
    void OnGiftExchangeFailed(QRVEvents kind, QRVEventArguments parameters);

    Handle<GameObject> m_btnSure;
    Handle<InputField> m_inputField;
    Handle<Label> m_textResult;
    bool m_exchargeCallBack_Bool = true;  // no answer is awaited
    float m_totalTime = 20;               // seconds
    float m_currentCountTime = 0;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetResultSpinner(bool showResult, std::string msg = {});
    void StopListening();

    bool m_listening = false;

    REGISTERED(Popup_ExchargeCode, Component);
};

}  // namespace QRV
