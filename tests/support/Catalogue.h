/*
 * Loads the shark settings into a SharkStats and hangs that, with newly made stats, shop and
 * inventory managers, on the static Rozu instance, so that code which asks the root for them finds
 * this test's own. The helpers hand out references into the same catalogue, so a change made
 * through them shows there too.
 */
#pragma once

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Content_SharkStats.h"
#include "run/state/GameStats.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Testing.h"

/// The shipped shark catalogue of a new player, on a game root that is never started.
class CatalogueTest : public testing::Test {
protected:
    using enum SharkType;

    CatalogueTest() {
        AllowError("Got a null shark prefab for: ");
        const auto settings = Resources::Load<Content_SharkStats>("Settings/Content_SharkStats");
        sharks = New<SharkStats>(settings->mSharkStatsContent);
        sharks->Init(settings->mSharkPowersJson->text);

        const Handle<GameObject> root = GameObject::Create("Root");
        // Switched off before Rozu is added, so that the component does not start; its fields are
        // filled by hand below instead.
        root->SetActive(false);
        Rozu::_Instance = root->AddComponent<Rozu>();
        Rozu::_Instance->_SharkStats = sharks;
        Rozu::_Instance->_GameStats = New<GameStats>();
        Rozu::_Instance->_ShopManager = New<ShopManager>();
        Rozu::_Instance->_InventoryManager = New<InventoryManager>();
    }

    SharkProgress& ProgressOf(SharkType shark) { return sharks->GetStats(shark)->m_progress; }
    SharkStatsContent::Stats& ContentOf(SharkType shark) { return *sharks->GetStats(shark)->mContent; }
    void Own(SharkType shark) { ProgressOf(shark).buyLocked = ProgressOf(shark).playLocked = false; }

    Ref<SharkStats> sharks;
};
