#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class Invader;

/// Opens the map over the paused run and closes it again. It sells the basic map where the rules ask for that, and
/// parks the shark so that it serves as its own marker. The HUD owns it.
class MapManager : public Object {
public:
    bool CanShowMap() const;
    /// Whether the map may be opened in this run, in the main sea: it is owned, free, or for sale in the run.
    static bool IsMapOffered();
    /// Starts building the chart's ground on spare cores, once, for a run that may open the map.
    static void PrepareChart();
    /// Waits until the chart's ground is built, so that opening the map meshes nothing.
    static void FinishPreparingChart();
    /// Opens or closes the map, or first offers the basic map for sale.
    void OnButtonMapClicked();
    static bool HasBoughtMapItem(const std::string& mapItemName);
    /// Whether the player owns a larger shark, or this one at this size level.
    static bool OwnsSharkOfLevel(SharkType minSharkType, int minLevel);
    /// Shows the object only to such a player.
    static void ValidateSharkLevel(const Handle<GameObject>& targetGo, SharkType minSharkType,
                                   int minSharkTypesMinLevel);

    void StartMap();
    Routine LoadMap();
    void UnloadMap();

    bool m_isMapOpened = false;

private:
    void OfferBasicMap();
    void BuyBasicMap();
    void Open();
    void Close();
    void FindMapObjects();
    void ShowOwnedMarkers();
    /// The jam's zones draw themselves on the map while it is open.
    void TellJamZones(bool opened);
    void ParkShark();
    void RestoreShark();

    DateTime m_gamePausedAt = DateTime::Now();
    bool m_isLoading = false;
    bool m_closeWhenLoaded = false;

    Handle<GameObject> m_mapObj;
    Handle<GameObject> m_mapCamObj;
    Handle<GameObject> m_mapCollectablesRoot;
    Handle<GameObject> m_mapRadarBleep;
    Handle<GameObject> m_mapTreasureChest;
    Handle<GameObject> m_mapCrabLairPortal;
    Handle<GameObject> m_mapSharkOfLiberty;
    Handle<GameObject> m_mapPumpkinsMapObject;
    Handle<GameObject> m_mapReduvIvudiroDpawnersRoot;
    Handle<GameObject> m_mapDAZAreasNamesRoot;
    std::vector<Ref<Invader>> m_sharkInvaderInvaders;

    Vector3 m_originalSharkScale = kOne3;
    Vector3 m_originalSharkRot{};
    Vector3 m_originalVelocity = kOne3;
};
