/*
 * Opens, sells and closes the map during a run. A click on the map button leads to Close, to the
 * offer of the basic map, or to Open, which hides the run's controls and loads the map scene on
 * top of the run. Once it is loaded, LoadMap finds the scene's objects, shows the markers that the
 * player's items allow and turns the shark into a marker. UnloadMap and RestoreShark undo this
 * from the values that ParkShark stored, so the two sides must be kept in step.
 */
#include "run/map/MapManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/models/Terrain.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "liveops/jam/DAZArea.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/input/InputManager.h"
#include "run/map/MapMarkers.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerSetUp.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"
#include "ui/hud/UIHudMapReduvIvudirod.h"

namespace {

using GameProgress::BizLogic::EGameMapFlow;
using GameProgress::BizLogic::mGameMapFlow;

constexpr const char* kMapScene = "Map";
constexpr const char* kChart = "ocean/chart";  // the ground of the map scene
constexpr const char* kBasicMap = "Basic Map";
constexpr float kSharkMarkerScale = 3;  // at the widest view
constexpr float kCookieCutterMarkerScale = 5;

bool IsPlayingGameEvent() { return GameEventsManagersController::Instance()->IsPlayingGameEvent; }

// Called with false by Open and with true by Close, so whatever is hidden here comes back by the
// same path. Without a HUD there is nothing to switch.
void ShowRunControls(bool show) {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (!hud) return;
    UIHudManager::ScreenMessage()->GetGameObject()->SetActive(show);
    hud->HideAbilityButton(!show);
    hud->EnableTouch(show);
}

// Off from StartMap until UnloadMap; a camera without a listener is left alone.
void EnableRunListener(bool enable) {
    if (const auto listener = GameLogic::gameCamera()->GetComponent<AudioListener>()) listener->SetEnabled(enable);
}

}  // namespace

bool MapManager::HasBoughtMapItem(const std::string& mapItemName) {
    return Rozu::_Instance->_InventoryManager->GetItemQuantity(mapItemName) > 0;
}

bool MapManager::OwnsSharkOfLevel(SharkType minSharkType, int minLevel) {
    const SharkStats& sharks = *Rozu::_Instance->_SharkStats;
    const SharkType highest = sharks.GetHighestOwnedShark();
    // Relies on the order of the SharkType values: a higher type passes at whatever level, a lower
    // one never does. Only for the very type asked for does the level decide, so with a minimum
    // level of 5 that type fails at 4 and passes at 5.
    if (highest != minSharkType) return highest > minSharkType;
    return sharks.GetStats(highest)->m_progress.sizeLevel >= minLevel;
}

void MapManager::ValidateSharkLevel(const Handle<GameObject>& targetGo, SharkType minSharkType,
                                    int minSharkTypesMinLevel) {
    if (targetGo) targetGo->SetActive(OwnsSharkOfLevel(minSharkType, minSharkTypesMinLevel));
}

bool MapManager::IsMapOffered() {
    // Comes first, so a game event withholds even a map that was bought or is free.
    if (IsPlayingGameEvent()) return false;
    if (HasBoughtMapItem(kBasicMap) || mGameMapFlow == EGameMapFlow::AvailableForFree) return true;
    // A map that is neither owned nor free is offered only in the in-game flow, and there only
    // once enough game loops have been counted.
    return mGameMapFlow == EGameMapFlow::AvailableInGame &&
           TarvoAnalytics::m_GameLoopCount >= GameProgress::BizLogic::mGameMapAvailableInGameSinceGameRun;
}

bool MapManager::CanShowMap() const {
    if (InputManager::Instance()->IsRemote) return false;
    return AreaTransitionManager::Instance()->currentArea() == Area::MainMap && IsMapOffered();
}

void MapManager::PrepareChart() {
    // The chart is built ahead only when the map may be opened, which spares the work in other
    // runs.
    if (IsMapOffered()) Terrain::PrepareAhead({kChart});
}

void MapManager::FinishPreparingChart() {
    try {
        Terrain::FinishPreparing(kChart);
    } catch (const std::exception& error) {  // the run goes on, and the map reports it again when it opens
        Log::Error(std::string("The map's chart could not be built: ") + error.what());
    }
}

void MapManager::OnButtonMapClicked() {
    // While the scene loads, its objects haven't been found yet and the shark isn't parked, so
    // there is nothing to undo. The wish to close is kept, and LoadMap carries it out at its end;
    // further clicks until then change nothing.
    if (m_isLoading) {
        m_closeWhenLoaded = true;
    } else if (m_isMapOpened) {
        // The offer is for the in-game flow without the basic map and outside a game event; the
        // other cases open the map at once.
        Close();
    } else if (mGameMapFlow == EGameMapFlow::AvailableInGame && !IsPlayingGameEvent() && !HasBoughtMapItem(kBasicMap)) {
        OfferBasicMap();
    } else {
        Open();
    }
}

void MapManager::OfferBasicMap() {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(Rozu::_Instance->_ShopManager->GetItemFromName(kBasicMap));
    // Only the accept button buys; closing the pop-up in another way leaves currency and inventory
    // as they were.
    popup->ShowPopup({this, [this](ECloseAction action) {
                          if (action == ECloseAction::AcceptButton) BuyBasicMap();
                      }});
    App::AddToPauseStack(popup->GetGameObject());
}

// The item must be in the inventory before the closing call to OnButtonMapClicked, which then
// finds the map owned and opens it instead of offering it again.
void MapManager::BuyBasicMap() {
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(kBasicMap);
    const int price = item->DiscountedPrice();
    App::sharkStats()->AddCurrency(-price, SharkStats::EAddCurrencyMode::None);
    App::inventoryManager()->AddItemToInventory(item->id, 1, true, SharkType::none);
    Rozu::SaveGame(false);
    // The counter shows the stored currency, already less the price, plus what this run has earned
    // so far.
    UIHudManager::Instance()->SetGold(App::sharkStats()->Currency + GameLogic::sessionStandardCurrency());
    TarvoAnalytics::ReportBoughtItemWithCoins(EnumName(item->itemtype), item->id, price, false, false, "gameRun");
    UIHudManager::AppWasPaused = false;
    OnButtonMapClicked();
}

void MapManager::Open() {
    m_isMapOpened = true;
    ++TarvoAnalytics::m_nbMapUsed;
    const Vector3 shark = GameLogic::player()->position();
    TarvoAnalytics::ReportMapUsed(shark.x, shark.y);
    // Taken from the clock, so that Close can tell how long the map was open.
    m_gamePausedAt = DateTime::Now();
    ShowRunControls(false);
    StartMap();
}

void MapManager::Close() {
    m_isMapOpened = false;
    UnloadMap();
    ShowRunControls(true);
    // Whole seconds only: a pause that comes to 0 isn't reported to the manager.
    const int secondsPaused = ToInt((DateTime::Now() - m_gamePausedAt).TotalSeconds());
    if (secondsPaused > 0) ReduvIvudirodManager::Instance()->OnGamePlay_GamePlayResumed(secondsPaused);
}

void MapManager::StartMap() {
    EnableRunListener(false);
    GUIRoot::Instance()->SetInteractableUI(false);
    // Set before the routine starts, because LoadMap is what clears it.
    m_isLoading = true;
    Rozu::_Instance->StartRoutine(LoadMap());
}

// All that follows the wait runs in one go, without a further suspension. FindMapObjects has to
// come before the steps that use its handles, such as the pause stack, the markers and the map
// camera.
Routine MapManager::LoadMap() {
    co_await Scenes::LoadAsync(kMapScene, LoadMode::Additive);
    m_isLoading = false;
    InputManager::Instance()->ResetTouch();
    FindMapObjects();
    App::AddToPauseStack(m_mapObj);
    ShowOwnedMarkers();
    TellJamZones(true);
    m_mapCamObj->GetTransform()->SetPosition(GameLogic::gameCamera()->GetTransform()->Position());
    // UnloadMap turns the fog on again for the run.
    RenderSettings::Current().fog = false;
    ParkShark();
    if (const Handle<UIHudManager> hud = UIHudManager::Instance()) {
        UIHudManager::ScreenMessage()->DesactivateAllTexts();
        hud->ShowMissionsButton(false);
    }
    GUIRoot::Instance()->SetInteractableUI(true);
    // Stands last so that Close meets a map that is fully set up, with the shark's values stored
    // for RestoreShark. The exchange clears the wish, or the next opening would close itself too.
    if (std::exchange(m_closeWhenLoaded, false)) Close();
}

// The look-up goes by name, so renaming one of these objects in the scene leaves its handle empty.
void MapManager::FindMapObjects() {
    m_mapObj = GameObject::Find("map");
    m_mapCamObj = GameObject::Find("PF_MapCamera");
    m_mapCollectablesRoot = GameObject::Find("CollectableItems");
    m_mapRadarBleep = GameObject::Find("radar-bleep");
    m_mapTreasureChest = GameObject::Find("PF_MapObject_TreasureChest");
    m_mapCrabLairPortal = GameObject::Find("PF_MapObject_CrabLairPortal");
    m_mapSharkOfLiberty = GameObject::Find("PF_SharkOfLibertyMapItem");
    m_mapPumpkinsMapObject = GameObject::Find("PF_PumpkinsMapObject");
    m_mapReduvIvudiroDpawnersRoot = GameObject::Find("PF_ReduvIvudiroDpawners");
    m_mapDAZAreasNamesRoot = GameObject::Find("PF_HUD_DAZAreas");
}

void MapManager::ShowOwnedMarkers() {
    if (m_mapReduvIvudiroDpawnersRoot) {
        const bool owned = HasBoughtMapItem("Reduv Ivudirod Map");
        m_mapReduvIvudiroDpawnersRoot->SetActive(owned);
        if (owned) {
            // Fetched only while the list is empty; later openings show the same invaders again.
            if (m_sharkInvaderInvaders.empty()) m_sharkInvaderInvaders = ReduvIvudirodManager::Instance()->mSuperSharks;
            m_mapReduvIvudiroDpawnersRoot->GetComponent<UIHudMapReduvIvudirod>()->SetupSharkInvaderIcons(
                m_sharkInvaderInvaders);
        }
    }
    // With the treasure item the markers stay as the scene has them; without it all three are
    // hidden.
    if (HasBoughtMapItem("Treasure Map")) return;
    for (const Handle<GameObject>& treasure : {m_mapCollectablesRoot, m_mapSharkOfLiberty, m_mapPumpkinsMapObject}) {
        if (treasure) treasure->SetActive(false);
    }
}

void MapManager::TellJamZones(bool opened) {
    const Handle<DAZSpawnerManager> jam = DAZSpawnerManager::Instance();
    if (!jam) return;
    for (const Handle<DAZArea>& zone : jam->m_zones) {
        if (!zone) continue;
        if (opened)
            zone->OnMapOpened();
        else
            zone->OnMapClosed();
    }
}

// Stores velocity, scale and rotation before changing them, since RestoreShark has no other source
// for them. The body becomes kinematic so that physics doesn't move the shark while it serves as a
// marker.
void MapManager::ParkShark() {
    Tarvo::Player& shark = *GameLogic::player();
    if (const Handle<RigidBody> body = shark.cachedRigidbody()) {
        m_originalVelocity = body->Velocity();
        body->SetIsKinematic(true);
    }
    // Read before the resizer is added below, which changes the scale with the zoom.
    m_originalSharkScale = shark.GetTransform()->LocalScale();
    m_originalSharkRot = shark.GetTransform()->LocalEulerAngles();
    shark.GetTransform()->SetLocalRotation(kIdentity);

    const bool isTiny = App::sharkStats()->currentShark == SharkType::cookieCutter;
    const Handle<MapObjectResizer> resizer = shark.GetGameObject()->AddComponent<MapObjectResizer>();
    // The marker grows as the view widens, from scale 1 at the closest to 3 at the widest, or 5
    // for the cookieCutter.
    resizer->m_scaleMaxOrtho = Vector3(isTiny ? kCookieCutterMarkerScale : kSharkMarkerScale);
    resizer->m_scaleMinOrtho = kOne3;
    shark.ActivateSnakeMovement(false);
}

void MapManager::UnloadMap() {
    for (const Handle<GameObject>& object :
         {m_mapObj, m_mapCamObj, m_mapCollectablesRoot, m_mapRadarBleep, m_mapTreasureChest, m_mapCrabLairPortal,
          m_mapSharkOfLiberty, m_mapPumpkinsMapObject, m_mapReduvIvudiroDpawnersRoot, m_mapDAZAreasNamesRoot}) {
        Destroy(object);
    }
    // The jam's zones outlive the map scene, so they are told that it closes.
    TellJamZones(false);
    RenderSettings::Current().fog = true;
    EnableRunListener(true);
    App::RemoveFromPauseStack(m_mapObj);
    RestoreShark();
    Scenes::UnloadAsync(kMapScene);
    if (UIHudManager::Instance()) UIHudManager::Instance()->ShowMissionsButton(true);
}

void MapManager::RestoreShark() {
    Tarvo::Player& shark = *GameLogic::player();
    DestroyImmediate(shark.GetComponent<MapObjectResizer>());  // before it can scale the shark once more
    shark.GetTransform()->SetLocalScale(m_originalSharkScale);
    shark.GetTransform()->SetLocalEulerAngles(m_originalSharkRot);
    if (const Handle<RigidBody> body = shark.cachedRigidbody()) {
        body->SetIsKinematic(false);
        // Above the water the shark gets its old velocity back and goes on with its leap. Below
        // the surface the stored velocity is left unused. The body must stop being kinematic
        // first, so that it moves by velocity again.
        if (shark.position().y > GameLogic::WaterHeight) body->SetVelocity(m_originalVelocity);
    }
    shark.ActivateSnakeMovement(true);
}
