// The pages of what is on screen: the objects each loaded scene holds, and a button a popup that opens it.

#include "debug/panel/PlatformDebug.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

namespace Gui = engine::ImmediateGui;

void PlatformDebug::DrawGameObjects() {
    // The game under the panel keeps its touches while the counts show.
    if (const Handle<GUIRoot> root = GUIRoot::Instance()) root->SetDebugInputBlocking(false);
    int total = 0;
    for (const auto& [scene, count] : _result) {
        Gui::Label(Concat(scene ? scene->Name() : std::string("(unloaded)"), ": ", count));
        total += count;
    }
    Gui::Label(Concat("Total: ", total));
    if (!Gui::IsRepaint()) return;
    if (_calculate->Completed()) {
        _result = _calculate->Result();
        _calculate->Reset();
    } else {
        _calculate->Tick();
    }
}

void PlatformDebug::DrawPopups() {
    if (Gui::Button("HIDE\nSHOW", mButtonStyle)) mDrawPopupList = !mDrawPopupList;
    if (!mDrawPopupList) return;
    int count = 0;
    for (const engine::EnumInfo::Entry& entry : DescribeEnum(EPopupType{}).Entries()) {
        if (count++ % 2 != 0) Gui::SameLine();
        if (!Gui::Button(entry.name, mButtonStyle)) continue;
        if (mOpenedPopup) mOpenedPopup->Close(ECloseAction::PopupXButton);
        mOpenedPopup = nullptr;
        mOpenedPopup = PopupManager::Instance()->OpenPopup(
            static_cast<EPopupType>(entry.value), {kNoOwner, [this](ECloseAction) { mOpenedPopup = nullptr; }});
    }
}
