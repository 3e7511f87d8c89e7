/*
 * Fills two layers of the map from templates: icons for the invaders and name labels for the
 * zones. Each copy becomes a child of its layer and takes the world position of a spawner or a
 * zone's anchor. Positions and states are read once, during set-up, so later changes in the run do
 * not reach the copies by themselves.
 */
#include "ui/hud/UIHudMapReduvIvudirod.h"

#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "liveops/jam/DAZArea.h"
#include "run/spawning/ReduvIvudiroDpawner.h"
#include "run/spawning/SpawnerSetUp.h"
#include "ui/framework/Atlas.h"
#include "ui/hud/UIHUDMapDAZAreas.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(UIHudMapSharkInvaderObject) {
    FIELD(m_avatarSprite);
    FIELD(m_name);
    FIELD(AvatarColor);
    FIELD(FrontRingColor);
    FIELD(BackGroundColor);
    FIELD(BackRingColor);
    FIELD(ScratchAnim);
}

void UIHudMapSharkInvaderObject::SetUpSharkInvaderObject(int avatar, std::string name, bool canSpawn, bool killed) {
    m_avatarSprite->SetSprite(Atlas::GetSuperSharkAvatar(avatar));
    m_name->SetText(std::move(name));
    for (const Handle<UIColorFX>& effect : {AvatarColor, FrontRingColor, BackGroundColor, BackRingColor}) {
        // Saturation 0 leaves the colours as they are, and -1 turns them grey.
        effect->SetSaturation(canSpawn ? 0 : -1);
    }
    // The scratch needs both conditions: an invader that was beaten but can spawn again shows in
    // colour and unscratched.
    ScratchAnim->SetActive(killed && !canSpawn);
}

REGISTER(UIHudMapReduvIvudirod) { FIELD(SharkInvaderIcon); }

void UIHudMapReduvIvudirod::SetupSharkInvaderIcons(const std::vector<Ref<Invader>>& invaders) {
    for (const Ref<Invader>& invader : invaders) {
        // Without a spawner there is no place on the map to put the icon.
        if (!invader || !invader->mSpawner) continue;
        const Handle<ReduvIvudiroDpawner>& spawner = invader->mSpawner;
        const Handle<UIHudMapSharkInvaderObject> icon = Instantiate(SharkInvaderIcon, GetTransform(), true);
        icon->GetTransform()->SetPosition(spawner->GetTransform()->Position());
        icon->SetUpSharkInvaderObject(invader->mDef()->avatar, invader->mDef()->GetName(), spawner->CanSpawn(),
                                      spawner->HasBeenKilled);
    }
}

REGISTER(UIHUDMapDAZAreas) { FIELD(m_zoneLabelTemplate); }

void UIHUDMapDAZAreas::Setup() {
    const Handle<DAZSpawnerManager> spawners = DAZSpawnerManager::Instance();
    // A run without the zones' manager gets no labels.
    if (!spawners) return;
    for (const Handle<DAZArea>& zone : spawners->m_zones) {
        const Handle<GameObject> label = Instantiate(m_zoneLabelTemplate, GetTransform());
        // Each zone must have a child named "NameAnchor", and the label template one named
        // "ZoneName", since neither lookup is checked.
        label->GetTransform()->SetPosition(Util::FindSubObjectTransform(zone, "NameAnchor")->Position());
        Util::FindSubObject<Label>(label, "ZoneName")->SetText(zone->GetAreaNameLocalized());
    }
}
