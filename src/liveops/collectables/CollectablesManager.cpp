/*
 * Takes the list of collectables from the settings and passes each question or event on to the one
 * it concerns, found by exact name or by item type. Saved progress lives in one dictionary,
 * mPersistence: Load fills it, activation hands it to the collectables, and Save has them write
 * into it. An activation therefore sees only what was loaded before it. A name that matches
 * nothing is answered with false.
 */
#include "liveops/collectables/CollectablesManager.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/content/Content_Collectables.h"
#include "engine/core/Text.h"

namespace {

constexpr const char* kDefaultStart = "2018-12-14";
constexpr const char* kDefaultExpire = "2019-01-01";
constexpr float kDefaultIntervalHours = 12;

}  // namespace

CollectablesManager::CollectablesManager() {
    const Handle<Rozu>& root = Rozu::_Instance;
    if (root && root->m_settingsCollectables) m_allCollectables = root->m_settingsCollectables->allCollectables;
    for (const Ref<Collectable>& collectable : m_allCollectables) {
        // Only the collectable named by enableCollectable gets these dates, over what the editor
        // gave it. They are set before the remote configuration is read, so that they serve as its
        // starting point. The list holds references, so the settings' own object changes too.
        if (collectable->m_name != enableCollectable) continue;
        collectable->m_startDate = kDefaultStart;
        collectable->m_expireDate = kDefaultExpire;
        collectable->m_IntervalInHours = kDefaultIntervalHours;
        collectable->LoadRemoteConfig(RemoteConfigManager::Instance(), enableCollectable);
    }
}

void CollectablesManager::LoadRemoteConfig(RemoteConfigManager& remoteConfig) {
    constexpr const char* kSwitch = "RemoteConfigSwitch.CollectableName";
    if (!remoteConfig.HasVariable(kSwitch)) return;
    // Needs the root to hold its manager already; before that the call applies nothing.
    const Handle<Rozu>& root = Rozu::_Instance;
    if (!root || !root->_CollectablesManager) return;
    // Split at every comma, blanks kept: a name must be written exactly.
    for (const std::string& name : Text::Split(remoteConfig.GetVariableString(kSwitch, ""), ',')) {
        // A name that matches no collectable is skipped: "A, B" yields "A" and " B", and the
        // second does not match "B".
        if (const Ref<Collectable> collectable = root->_CollectablesManager->GetCollectableByName(name)) {
            collectable->LoadRemoteConfig(remoteConfig, name);
        }
    }
}

void CollectablesManager::OnGamePlayStart() {
    // Activation comes first because ShowTip considers only active collectables; one whose window
    // has just opened can show its tip in this same run.
    CheckAndActivateCollectable();
    ShowTip();
}

void CollectablesManager::ShowTip() {
    const auto first = std::ranges::find_if(m_allCollectables, [](const Ref<Collectable>& collectable) {
        return collectable->IsCollectableActive() && !collectable->TipHaveBeenShown();
    });
    // With no tip due the index equals the size of the list, not -1, which stands only until the
    // first call. Compare it with that size before using it as an index.
    m_tipIndex = static_cast<int>(first - m_allCollectables.begin());
    if (first != m_allCollectables.end()) (*first)->SetTipShownState(1);
}

void CollectablesManager::CheckAndActivateCollectable() {
    for (const Ref<Collectable>& collectable : m_allCollectables)
        collectable->CheckAndActivateCollectable(mPersistence);
}

bool CollectablesManager::IsCollectableActive(std::string_view collectableName) const {
    const Ref<Collectable> collectable = GetCollectableByName(collectableName);
    return collectable && collectable->IsCollectableActive();
}

bool CollectablesManager::IsCollectableItemReadyToBeSpawned(std::string_view collectableName,
                                                            std::string_view sku) const {
    const Ref<Collectable> collectable = GetCollectableByName(collectableName);
    return collectable && collectable->IsCollectableItemReadyToBeSpawned(sku);
}

bool CollectablesManager::IsCollectableItemCollected(std::string_view collectableName, std::string_view sku) const {
    const Ref<Collectable> collectable = GetCollectableByName(collectableName);
    return collectable && collectable->IsCollectableItemCollected(sku);
}

bool CollectablesManager::IsCollectableCompleted(std::string_view collectableName) const {
    const Ref<Collectable> collectable = GetCollectableByName(collectableName);
    return collectable && collectable->IsCollectableCompleted();
}

void CollectablesManager::OnCollectableCollected(std::string_view typeId) {
    for (const Ref<Collectable>& collectable : m_allCollectables) {
        // The order of the list decides when two collectables share a type: the first is told and
        // the search ends, without asking whether it is active.
        if (std::ranges::find(collectable->m_itemsList, typeId, &Collectable::Item::type) !=
            collectable->m_itemsList.end()) {
            collectable->OnCollectableCollected(typeId);
            return;
        }
    }
}

Value CollectablesManager::Save() const {
    // Nothing here drops entries whose names have left the list, so they stay in the save.
    for (const Ref<Collectable>& collectable : m_allCollectables) collectable->Save(mPersistence);
    return mPersistence;
}

void CollectablesManager::Load(const Value& saved) {
    // Anything but a dictionary is a damaged save: keep the empty block.
    if (saved.IsMap()) mPersistence = saved;
}

Ref<Collectable> CollectablesManager::GetCollectableByName(std::string_view name) const {
    // The projection spells out its return type to yield a reference; a deduced one would copy the
    // string for each comparison.
    const auto found = std::ranges::find(m_allCollectables, name,
                                         [](const Ref<Collectable>& c) -> const std::string& { return c->m_name; });
    return found == m_allCollectables.end() ? nullptr : *found;
}

Ref<Collectable> CollectablesManager::GetCollectableByReward(std::string_view itemName) const {
    const auto found = std::ranges::find(m_allCollectables, itemName,
                                         [](const Ref<Collectable>& c) -> const std::string& { return c->m_rewardId; });
    return found == m_allCollectables.end() ? nullptr : *found;
}

std::vector<CollectablesManager::DebugStruct> CollectablesManager::GetDebugData() const {
    std::vector<DebugStruct> data;
    for (const Ref<Collectable>& collectable : m_allCollectables) data.push_back(collectable->GetDebugData());
    return data;
}

void CollectablesManager::ResetAllCollectables(bool onlyActive) {
    if (!onlyActive) {
        mPersistence = Value::NewMap();
        return;
    }
    for (const Ref<Collectable>& collectable : m_allCollectables) {
        // Inactive collectables keep their entries, since the first test stops the expression
        // before Remove. Reset runs only when Remove reports success.
        if (collectable->IsCollectableActive() && mPersistence.Remove(collectable->m_name)) collectable->Reset();
    }
}
