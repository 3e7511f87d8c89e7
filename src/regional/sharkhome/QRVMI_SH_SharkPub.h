#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace QRV {

/// The pub's page of the shark home: its three task slots, the refresh, and the set-up view of a task.
class QRVMI_SH_SharkPub : public Component {
public:
    void Init() { PENDING(); }
    void ShowItemInfo() { PENDING(); }
    /// Leaves the set-up view of a task, starting nothing.
    void OnTaskReturn() {
        PENDING();
        if (onSharkPubTaskReturn) onSharkPubTaskReturn();
    }

    Handle<Label> m_textTitle;
    Handle<Label> m_lab_BotttomCountdown;
    Handle<Label> m_lab_RestCountdown;
    Action<> onSharkPubStartTask;
    Action<> onSharkPubTaskReturn;

    REGISTERED(QRVMI_SH_SharkPub, Component);
};

}  // namespace QRV
