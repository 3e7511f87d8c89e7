/*
 * Loads the menu sharks, lines them up in a row and swaps a model when a shark changes its form.
 * The row follows m_sharksOrder, and only sharks with a model take a place in it, so positions,
 * indexes and the camera's x all count the same models. Loading clears the old row, waits for the
 * new models, which are still hidden, places them and moves the camera to the active shark. Only
 * then may they be shown, spread out by a time slicer.
 */
#include "frontend/sharks/SharksCarouselManager.h"

#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/utilities/UtilLoading.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "foundation/slicing/TimeSlicing.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharkPositionLookup.h"
#include "regional/store/SettingConfigManager.h"

namespace {

constexpr float kBuyEffectDistance = 2;  // in front of the camera
constexpr float kQuarterTurn = 90;

}  // namespace

REGISTER(SharksCarouselManager) {
    FIELD(m_mainMenuSharkPos);
    FIELD(m_mainMenuCameraPos);
    FIELD(m_sharksCamTransform);
    FIELD(m_buyParticle);
    FIELD(m_unlockParticle);
    FIELD(mCurve);
}

void SharksCarouselManager::Awake() {
    mInstance = this;
    m_sharksCam = m_sharksCamTransform->GetComponent<Camera>();
}

Handle<SharksCarouselManager> SharksCarouselManager::Instance() {
    // The roster is filled on first use through this method, if it is still empty; before Awake
    // the result is null.
    if (mInstance && mInstance->m_sharksOrder.empty()) mInstance->m_sharksOrder = RosterOrder();
    return mInstance;
}

// The order decides the places in the row: basic sharks first, novelty sharks after them. The box
// shark is left out, and hyppocampus too unless its switch is on.
std::vector<SharkType> SharksCarouselManager::RosterOrder() {
    std::vector<SharkType> order = SharkStats::OfRoot()->m_basicSharksOrder();
    std::ranges::copy(SharkStats::noveltyTypes(), std::back_inserter(order));
    std::erase(order, SharkType::box);
    if (!SettingConfigManager::Instance()->hyppocampusSwitch) std::erase(order, SharkType::hyppocampus);
    return order;
}

void SharksCarouselManager::SetCameraActive(bool active) { m_sharksCamTransform->GetGameObject()->SetActive(active); }

Task<> SharksCarouselManager::LoadEntry(SharkType shown, SharkType otherForm) {
    const Handle<Menu_Shark> model =
        co_await Util::LoadMenuSharkAsync(SharkStats::OfRoot()->GetStats(shown), GetTransform());
    if (!model) throw Error(Util::GetSharkResourcePath(shown) + " could not be loaded");
    // Models stay hidden until ShowLoadedSharksAsync, so none is seen before it has its place.
    model->GetGameObject()->SetActive(false);
    m_sharkToEnable.push_back(model);
    m_allSharksList[shown] = {shown, model};
    // The form that is not shown gets an entry without a model. GetSharkIndex can then tell it
    // from an unknown shark, while GetMenuShark gives null for it.
    if (otherForm != SharkType::none) m_allSharksList[otherForm] = {otherForm, nullptr};
}

Task<> SharksCarouselManager::LoadSharksAsyncTarvo(bool firstRun, bool show) {
    ResetSharks();
    m_sharkToEnable.clear();
    m_specialSharksCount = 0;

    std::vector<Task<>> loads;
    for (const SharkType type : SharkStats::basicTypes()) {
        // The first run loads the reef shark alone, and the novelty sharks below are left out as
        // well.
        if (firstRun && type != SharkType::reef) continue;
        const Ref<SharkRecord> stats = SharkStats::OfRoot()->GetStats(type);
        const SharkType evolved = stats->evolvedSharkType();
        // One model is loaded for each pair of forms: the evolved one if the shark has evolved,
        // else the basic one.
        loads.push_back(stats->IsEvolved ? LoadEntry(evolved, type) : LoadEntry(type, evolved));
    }
    for (const SharkType type : m_sharksOrder) {
        if (firstRun || !SharkStats::IsNoveltyShark(type)) continue;
        loads.push_back(LoadEntry(type, SharkType::none));
        ++m_specialSharksCount;
    }
    // A load that fails throws out of this loop, so SharksAreLoaded stays false and nothing is
    // placed or shown.
    for (const Task<>& load : loads) co_await load;

    co_await AwaitNextFrame();
    PositionSharks();
    ActiveSharkIndex = GetSharkIndex(ActiveShark);
    // PositionSharks uses the same spacing, so index 2 puts the camera two steps along, level with
    // the third model.
    Util::SetPosX(m_sharksCamTransform, static_cast<float>(ActiveSharkIndex) * SHARKS_OFFSET);
    SharksAreLoaded = true;
    if (show) co_await ShowLoadedSharksAsync();
}

Task<> SharksCarouselManager::ShowLoadedSharksAsync() {
    if (!SharksAreLoaded) co_return;
    const auto slicer = New<Tarvo::TaskSlicer>(Tarvo::TimeSlicingConstants::TargetMsFor30Fps);
    for (const Handle<Menu_Shark>& model : m_sharkToEnable) {
        // A listed model may have been destroyed since, for example by SwapModel, so empty handles
        // are passed over.
        if (model) slicer->Add({model, [model] { model->GetGameObject()->SetActive(true); }});
    }
    co_await slicer->Run();
}

void SharksCarouselManager::ResetSharks() {
    for (const auto& [type, entry] : m_allSharksList) {
        // Entries for forms that are not shown own no model, so there is nothing to destroy for
        // them.
        if (entry.isVisible()) DestroyImmediate(entry.mSharkInstance->GetGameObject());
    }
    m_allSharksList.clear();
    SharksAreLoaded = false;
}

void SharksCarouselManager::RefreshSizeAndSiluetteValues() {
    for (const SharkType type : m_sharksOrder) {
        if (const Handle<Menu_Shark> model = GetMenuShark(type)) model->RefreshSizeAndSiluetteValues();
    }
}

// Hidden sharks leave no gap: if the second of three has no model, the third stands one step from
// the first. The shark's own position from the table is added to its step.
void SharksCarouselManager::PositionSharks() {
    m_sharksCount = 0;
    for (const SharkType type : m_sharksOrder) {
        const Handle<Menu_Shark> model = GetMenuShark(type);
        if (!model) continue;
        const Vector3 offset(static_cast<float>(m_sharksCount++) * SHARKS_OFFSET, 0, 0);
        model->GetTransform()->SetPosition(m_mainMenuSharkPos->GetPosition(type) + offset);
    }
}

Handle<Menu_Shark> SharksCarouselManager::GetMenuShark(SharkType shark) const {
    const auto entry = m_allSharksList.find(shark);
    return entry != m_allSharksList.end() && entry->second.isVisible() ? entry->second.mSharkInstance : nullptr;
}

// Empty unless this manager, the camera and the active shark's model are all switched on.
std::vector<Rect> SharksCarouselManager::ShownSharkOnScreen(bool outline) const {
    const Handle<Menu_Shark> shark = GetMenuShark(ActiveShark);
    if (!IsActiveAndEnabled() || !m_sharksCam || !m_sharksCam->IsActiveAndEnabled() || !shark ||
        !shark->GetGameObject()->ActiveInHierarchy()) {
        return {};
    }
    return shark->BoxesOnScreen(*m_sharksCam, outline);
}

// Counts the models that stand before this shark in the order, so a form without a model gets the
// index it would have if shown. Gives -1 for a shark without an entry.
int SharksCarouselManager::GetSharkIndex(SharkType shark) const {
    if (!m_allSharksList.contains(shark)) return -1;
    const auto isVisible = [this](SharkType type) { return static_cast<bool>(GetMenuShark(type)); };
    return static_cast<int>(std::count_if(m_sharksOrder.begin(), std::ranges::find(m_sharksOrder, shark), isVisible));
}

SharkType SharksCarouselManager::GetSharkType(int index) const {
    for (const SharkType type : m_sharksOrder) {
        // The index goes down only for sharks with a model, which makes this the reverse of
        // GetSharkIndex. A negative index or one past the row ends in none.
        if (GetMenuShark(type) && index-- == 0) return type;
    }
    return SharkType::none;
}

// The old model is destroyed at once, so that it no longer counts when the row is placed again. A
// model of the new form that is already there is kept; otherwise it is loaded on the spot.
void SharksCarouselManager::SwapModel(SharkType from, SharkType to, bool setActive) {
    if (const Handle<Menu_Shark> old = GetMenuShark(from)) DestroyImmediate(old->GetGameObject());
    if (!GetMenuShark(to)) {
        m_allSharksList[to] = {to, Util::LoadMenuShark(SharkStats::OfRoot()->GetStats(to), GetTransform())};
    }
    PositionSharks();
    if (setActive) ActiveShark = to;
}

void SharksCarouselManager::LoadEvolvedSharkTarvo(const Ref<SharkRecord>& baseStats, bool setActive) {
    SwapModel(baseStats->sharkType(), baseStats->evolvedSharkType(), setActive);
}

void SharksCarouselManager::LoadUnevolveShark(const Ref<SharkRecord>& evolvedStats, bool setActive) {
    SwapModel(evolvedStats->sharkType(), evolvedStats->baseSharkType(), setActive);
}

void SharksCarouselManager::PlaySharkBought(SharkType /*shark*/) {
    // The offset is along the world's z axis, whichever way the camera is turned.
    m_buyParticle->GetTransform()->SetPosition(m_sharksCamTransform->Position() + Vector3(0, 0, kBuyEffectDistance));
    m_buyParticle->Play();
}

void SharksCarouselManager::PlaySharkUnlocked(SharkType shark) {
    const Handle<Menu_Shark> model = GetMenuShark(shark);
    if (!model) return;
    m_unlockParticle->GetTransform()->SetLocalPosition(model->GetTransform()->Position());
    m_unlockParticle->Play();
}

void SharksCarouselManager::RotateShark(float x, float y, float z) {
    if (const Handle<Menu_Shark> model = GetMenuShark(ActiveShark)) {
        // The arguments are in quarter turns: 0.5 turns the model by 45 degrees.
        model->GetTransform()->Rotate(Vector3(x, y, z) * kQuarterTurn);
    }
}
