#include "app/content/PowerUpData.h"

#include <algorithm>

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "creatures/triggers/PlayGoldRushAbility.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "frontend/sharks/AttachPointController.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"

REGISTER(PowerUpData) {
    FIELD(m_powerupKey);
    FIELD(m_tidName);
    FIELD(m_tidDesc);
    FIELD(m_icon);
    FIELD(m_active);
}

REGISTER(PowerUpDataStat) {
    FIELD(m_stat);
    FIELD(m_value);
}

REGISTER(PowerUpDataEquipment) { FIELD(m_equipment); }

REGISTER(PowerUpDataAbilities) {
    FIELD(m_ability);
    FIELD(m_activation);
    FIELD(m_args);
}

std::string PowerUpData::GetLocalizedName() const { return Localization::instance()->Get(m_tidName); }

std::string PowerUpData::GetLocalizedDesc() const { return Localization::instance()->Get(m_tidDesc); }

Ref<Sprite> PowerUpData::GetPowerUpSprite() const { return Resources::Load<Sprite>("Textures/PowerUps/" + m_icon); }

const GameplayEffects& PowerUpDataStat::GetGameplayEffect() {
    if (!m_gameplayEffects) {
        GameplayEffects& effects = m_gameplayEffects.emplace();
        if (m_stat == ID_BOOST_HEALTH) effects.m_healthDrain = -m_value;
        if (m_stat == ID_BOOST_SPEED) effects.m_boostSpeedBonus = m_value;
        if (m_stat == ID_GOLD_RUSH_DURATION) effects.m_goldRushDuration = m_value;
        if (m_stat == ID_GOLD) effects.m_gold = m_value;
    }
    return *m_gameplayEffects;
}

Ref<ShopItem> PowerUpDataEquipment::ShopItem() {
    if (!m_shopItem) m_shopItem = Rozu::_Instance->_ShopManager->GetItemFromName(m_equipment);
    return m_shopItem;
}

bool PowerUpDataEquipment::IsOtherAccessoryInAttachment(SharkType sharkType) {
    // Most items leave their slot to their template, so only the shop can name it.
    const auto takesTheSlot = [this](const Ref<InventoryItem>& worn) {
        return ShopManager::GetAccessoryAttachType(worn->m_shopItem) == ShopManager::GetAccessoryAttachType(ShopItem());
    };
    return std::ranges::any_of(Rozu::_Instance->_InventoryManager->GetEquippedItems(sharkType), takesTheSlot);
}

void PowerUpDataEquipment::ApplyPowerUp() {
    const Handle<Tarvo::Player> player = GameLogic::player();
    if (const auto attachPoints = player->GetComponent<AttachPointController>()) {
        attachPoints->SpawnAttachment(player->SharkType, Rozu::_Instance->_ShopManager->GetAccessoryPrefab(ShopItem()));
    }
}

void PowerUpDataAbilities::ApplyPowerUp() {
    if (m_ability == kShield) {
        GameLogic::player()->GetGameObject()->AddComponent<PowerUpAbilityShield>()->Setup(m_args);
    } else if (m_ability == kAura && m_activation == kOnGoldRush) {
        const Handle<GameObject> shark = GameLogic::player()->GetGameObject();
        const auto trigger = shark->AddComponent<PlayGoldRushAbility>();
        const auto aura = shark->AddComponent<PowerUpAbilityAura>();
        trigger->m_powerUpAbility = aura;
        aura->Setup(m_args);
    }
}

std::string PowerUpDataAbilities::GetLocalizedDesc() const {
    if (m_ability != kShield) return PowerUpData::GetLocalizedDesc();
    const std::vector<std::string> strength = Text::Split(m_args.empty() ? "" : m_args.front(), ':');
    return Localization::instance()->Get(m_tidDesc, strength.size() > 1 ? strength[1] : "");
}
