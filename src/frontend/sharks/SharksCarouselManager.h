#pragma once

#include <map>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "run/input/InputManager.h"
#include "sharks/SharkType.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
class Menu_Shark;
class SharkPositionLookup;
class SharkRecord;

/// The row of sharks behind the menus, and the camera that slides along it to show one at a time. A shark's index is
/// the number of visible sharks before it: of a basic shark and its evolved form, only one is visible.
class SharksCarouselManager : public Component {
public:
    using OnScrollFinishedDelegate = Event<>;
    using OnStartScrollDelegate = Event<SharkType>;
    using OnHideMenuButtonsDelegate = Event<>;
    using SharkTest = Callback<bool(SharkType)>;

    static constexpr float SHARKS_OFFSET = 50;

    /// Empty outside the front end's scene.
    static Handle<SharksCarouselManager> Instance();
    /// The carousel once its sharks are loaded, else empty; it settles nothing, so a look at it changes nothing.
    static Handle<SharksCarouselManager> Loaded() {
        return mInstance && mInstance->SharksAreLoaded ? mInstance : Handle<SharksCarouselManager>();
    }
    /// Every shark that the front end offers, evolved forms included, in the order in which it shows them.
    static std::vector<SharkType> RosterOrder();

    /// A first run loads only the reef shark. Without `show` the models stay switched off.
    Task<> LoadSharksAsync(bool firstRun, bool show) { return LoadSharksAsyncTarvo(firstRun, show); }
    Task<> ShowLoadedSharksAsync();
    void ResetSharks();
    void RefreshSizeAndSiluetteValues();
    void PositionSharks();

    /// -1 for a shark that is not in the carousel.
    int GetSharkIndex(SharkType shark) const;
    /// `none` for an index outside the row.
    SharkType GetSharkType(int index) const;
    Handle<Menu_Shark> GetMenuShark(SharkType shark) const;
    /// Boxes of screen pixels, from the lower left corner, round the parts of the active shark as the carousel's
    /// camera shows it now, what it wears included: none while the carousel, its camera or the shark is off. Those
    /// of its room are quick to find and hold the shark with some water round it, where a layout keeps clear; those
    /// of its outline follow its shape closely, for a look at what covers it.
    std::vector<Rect> SharkRoomOnScreen() const { return ShownSharkOnScreen(false); }
    std::vector<Rect> SharkOutlineOnScreen() const { return ShownSharkOnScreen(true); }
    int GetSharksCount() const { return m_sharksCount; }

    /// The camera jumps there, and no event is raised.
    void SetShark(SharkType shark);
    /// Leaves the camera where it is.
    void SetShark(int index);
    /// An index or a shark outside the row is ignored.
    Task<> ScrollToSharkAsync(int index);
    Task<> ScrollToSharkAsync(SharkType shark) { return ScrollToSharkAsync(GetSharkIndex(shark)); }
    void ScrollToShark(int index);
    void ScrollToShark(SharkType shark) { ScrollToShark(GetSharkIndex(shark)); }
    /// The row moves to the right when it goes to the previous shark.
    void StartSharkScroll(bool toRight);
    bool SharksAreScrolling() const { return m_sharksAreScrolling; }

    static int GetPrevSharkIndex(int current) { return current - 1; }
    static int GetNextSharkIndex(int current) { return current + 1; }
    /// The nearest shark that passes, or else the end of the row.
    int GetPrevSharkIndex(int current, const SharkTest& canSelect) const { return Seek(current, -1, canSelect); }
    int GetNextSharkIndex(int current, const SharkTest& canSelect) const { return Seek(current, 1, canSelect); }

    void MonitorSwipe(InputManager::ESwipeDirection direction);
    /// `factor` runs from 0 to 1 along the basic or the special sharks.
    void DragCamera(float factor, bool isBasicShark);
    void CameraMoveOut();
    void CameraMoveIn(SharkType shark);
    bool CamIsZooming() const { return m_camIsZooming; }
    void OnFinishZoom() { m_camIsZooming = false; }
    /// In quarter turns.
    void RotateShark(float x, float y, float z);

    void LoadEvolvedShark(const Ref<SharkRecord>& baseStats, bool setActive) {
        LoadEvolvedSharkTarvo(baseStats, setActive);
    }
    void LoadUnevolveShark(const Ref<SharkRecord>& evolvedStats, bool setActive);
    void PlaySharkBought(SharkType shark);
    void PlaySharkUnlocked(SharkType shark);

    /// These switch the carousel's own object, and that of its camera.
    void SetCarouselActive(bool active) { GetGameObject()->SetActive(active); }
    void SetCameraActive(bool active);

    // Every shark stays loaded and switched on, so these four have nothing to do.
    void ActivateSharks(SharkType /*except*/, bool /*value*/) {}
    void insertMenuShark(const Handle<Menu_Shark>& /*shark*/) {}
    bool reloadSharks(const SharkTest& /*filter*/) { return false; }
    bool insertBasicSharks(SharkType /*shark*/) { return false; }

    OnScrollFinishedDelegate OnScrollFinished;
    OnStartScrollDelegate OnStartScroll;
    OnHideMenuButtonsDelegate OnHideMenuButtons;
    bool SharkDragEnabled = false;
    bool SharksAreLoaded = false;
    SharkType ActiveShark = SharkType::reef;
    int ActiveSharkIndex = 0;
    Handle<Transform> m_sharksCamTransform;
    Handle<Camera> m_sharksCam;
    Ref<SharkPositionLookup> m_mainMenuSharkPos;
    Ref<SharkPositionLookup> m_mainMenuCameraPos;  // only y and z are used

private:
    struct SharkVisibility {
        SharkType mSharkType = SharkType::none;
        Handle<Menu_Shark> mSharkInstance;

        bool isVisible() const { return static_cast<bool>(mSharkInstance); }
    };

    void Awake() override;
    Task<> LoadSharksAsyncTarvo(bool firstRun, bool show);
    Task<> LoadEntry(SharkType shown, SharkType otherForm);
    void LoadEvolvedSharkTarvo(const Ref<SharkRecord>& baseStats, bool setActive);
    void SwapModel(SharkType from, SharkType to, bool setActive);
    void MonitorSwipeTarvo(InputManager::ESwipeDirection direction, bool onlyInMainMenu);
    int Seek(int current, int step, const SharkTest& canSelect) const;
    Vector3 CameraPlaceFor(SharkType shark) const;
    std::vector<Rect> ShownSharkOnScreen(bool outline) const;

    static inline Handle<SharksCarouselManager> mInstance;

    Handle<ParticleSystem> m_buyParticle;
    Handle<ParticleSystem> m_unlockParticle;
    Curve mCurve;  // how far the camera pulls back in the course of a scroll
    std::map<SharkType, SharkVisibility> m_allSharksList;
    std::vector<SharkType> m_sharksOrder;
    std::vector<Handle<Menu_Shark>> m_sharkToEnable;
    int m_sharksCount = 0;
    int m_specialSharksCount = 0;
    bool m_sharksAreScrolling = false;
    bool m_camIsZooming = false;

    REGISTERED(SharksCarouselManager, Component);
};
