/*
 * Searches the panel's pool of cards for an item and, while none fits, drags the strip leftwards
 * and searches again. Without a panel the loop is skipped and the failure follows at once.
 */
#include "support/EquipCards.h"

#include <gtest/gtest.h>

#include "frontend/equip/MenuEdit_ItemView.h"
#include "frontend/equip/UIMenu_Main_SharkEquip.h"
#include "shop/catalog/ShopItem.h"
#include "support/Testing.h"
#include "support/UiInput.h"

using namespace engine;

namespace EquipCards {

Handle<GameObject> ButtonOf(std::string_view item, std::string_view button) {
    constexpr int kMostSwipes = 6;
    constexpr float kSwipeHalf = 200;
    constexpr int kSwipeFrames = 20;
    constexpr int kSettle = 45;
    const Handle<UIMenu_Main_SharkEquip> panel = FindComponent<UIMenu_Main_SharkEquip>(Inactive::Include);
    for (int swipe = 0; panel && swipe <= kMostSwipes; ++swipe) {
        for (const auto& card : panel->m_poolItemView) {
            // A pooled card that is hidden does not count, even if it holds the item.
            if (card->m_shopItem->id == item && card->GetGameObject()->ActiveInHierarchy())
                return card->GetTransform()->FindDescendant(button)->GetGameObject();
        }
        const Vector2 middle = UiInput::CenterOf("ItemsArea");
        UiInput::Drag(middle + Vector2{kSwipeHalf, 0}, middle - Vector2{kSwipeHalf, 0}, kSwipeFrames);
        RunFrames(kSettle);
    }
    // This failure is not fatal, so the caller runs on with an empty handle.
    ADD_FAILURE() << "no card shows " << item;
    return nullptr;
}

}  // namespace EquipCards
