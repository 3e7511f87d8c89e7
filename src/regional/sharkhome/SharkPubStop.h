#pragma once

#include "regional/shell/menus/ButtonOnMenu.h"

namespace engine {
class Label;
}  // namespace engine

namespace QRV {

/// Takes the equip button's place while the shown shark is away: calls it back from the pub or from an exploration,
/// or leads to the pub to collect a finished task.
class SharkPubStop : public ButtonOnMenu {
public:
    static Handle<SharkPubStop> createOn(const Handle<Transform>& parent, const Handle<UIMenu>& menu) {
        return doCreateOn<SharkPubStop>(parent, menu, "prefabs/sharkPubStop");
    }
    /// True: the shark is in the pub; false: it is exploring.
    void InitStopType(bool pubTask);
    void onClick();
    void ConfirmStopTask(int index);
    void ConfirmStopDiscovery();

    Handle<Label> m_labStop;
    bool m_stopPubTask = true;
    bool m_pubTaskComplete = false;

    REGISTERED(SharkPubStop, ButtonOnMenu);
};

}  // namespace QRV
