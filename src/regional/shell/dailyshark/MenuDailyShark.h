#pragma once

#include "regional/shell/dailyshark/TaskRewardType.h"
#include "regional/shell/menus/Menu.h"

namespace engine {
class Label;
class Image;
}  // namespace engine

namespace QRV {

class ProgressBar;
class Task;
class MenuDailyShark;

/// One task's card: what to do, how far it is, what it pays, and its button: go, claim, claimed, waiting or locked.
class DailySharkItemView : public Component {
public:
    void setup(const Handle<Task>& task);
    void onGoDoing();
    void claimReward(TaskRewardType::ResultCallback callback);

    Handle<ProgressBar> progress;
    Handle<Label> description;
    Handle<Image> icon;
    Handle<Label> amount;
    Handle<GameObject> claim;
    Handle<GameObject> goDoing;
    Handle<GameObject> claimed;
    Handle<GameObject> incomplete;
    Handle<Label> lockTip;
    Handle<Task> taskMode;

private:
    void OnClaimClicked();
    void OnGoClicked();

    REGISTERED(DailySharkItemView, Component);
};

/// The daily shark tasks, a card each, paged with the arrows. Opening it begins a new task day when one is due and
/// counts the visit.
class MenuDailyShark : public Menu {
public:
    void OnBackButtonClicked() override;
    void populateItems();
    void onLeft();
    void onRight();
    void onClaim(const Handle<DailySharkItemView>& item);
    void onGoDoing(const Handle<DailySharkItemView>& item);

    Handle<GameObject> spinner;
    Handle<DailySharkItemView> itemTemplate;
    std::vector<Handle<DailySharkItemView>> taskItemViews;
    Handle<Transform> content;
    Vector3 offset;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    Routine doStart();

    REGISTERED(MenuDailyShark, Menu);
};

}  // namespace QRV
