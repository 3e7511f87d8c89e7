/*
 * Loads a shark model asynchronously and stands it on a stage that loaders with the same template
 * share. Both showShark forms go through Show, which clears the old shark, takes a stage on first
 * use and places the model once loaded. A request number tells a finished load whether it is still
 * wanted. The shared stages are counted in a static list, so each TakeStage needs its LeaveStage,
 * which OnDestroy makes.
 */
#include "regional/duel/SharkLoader.h"

#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/utilities/UtilLoading.h"
#include "engine/core/Register.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/sharks/Menu_Shark.h"

namespace {

/// The stage's second camera draws this layer alone, after the cards that stand under the shark.
void MoveToPreviewLayer(const Handle<Transform>& part, int layer) {
    part->GetGameObject()->SetLayer(layer);
    // The whole tree is walked because setting a layer here affects one object only.
    for (const Handle<Transform>& child : part->Children()) MoveToPreviewLayer(child, layer);
}

/// The loaders of one screen stand their sharks on one stage: a second copy of the reef would draw every shark twice.
struct SharedStage {
    Handle<GameObject> source;
    Handle<GameObject> stage;
    int loaders = 0;
};

std::vector<SharedStage>& SharedStages() {
    static std::vector<SharedStage> stages;
    return stages;
}

Handle<GameObject> TakeStage(const Handle<GameObject>& source) {
    std::vector<SharedStage>& stages = SharedStages();
    // Entries whose stage object no longer exists go first, so a loader is not handed a dead stage
    // and gets a new copy instead.
    std::erase_if(stages, [](const SharedStage& shared) { return !shared.stage; });
    for (SharedStage& shared : stages) {
        if (shared.source != source) continue;
        ++shared.loaders;
        return shared.stage;
    }
    stages.push_back({source, Instantiate(source), 1});
    return stages.back().stage;
}

void LeaveStage(const Handle<GameObject>& stage) {
    std::vector<SharedStage>& stages = SharedStages();
    const auto shared = std::ranges::find(stages, stage, &SharedStage::stage);
    // The entry may already have been dropped with its stage; there is nothing left to count then.
    if (shared == stages.end()) return;
    // With two loaders the first to leave brings the count to 1 and the stage stays; the second
    // brings it to 0 and destroys it.
    if (--shared->loaders > 0) return;
    Destroy(shared->stage);
    stages.erase(shared);
}

}  // namespace

REGISTER(SharkLoader) {
    FIELD(stageTemplate);
    OPTIONAL_FIELD(placeholder);
    OPTIONAL_FIELD(tip);
}

void SharkLoader::showTip(bool active) {
    for (const Handle<GameObject>& shown : {placeholder, tip})
        if (shown) shown->SetActive(active);
    // This happens for either value of the argument, so hiding the tip also removes the shark and
    // cancels a load under way.
    destroyShark();
}

void SharkLoader::showShark(SharkType sharkType, Vector3 position, Action<Handle<Menu_Shark>> callback) {
    FireAndForget(Show(sharkType, position, std::nullopt, std::move(callback)));
}

void SharkLoader::showShark(SharkType sharkType, Vector3 position, const std::vector<std::string>& equipments) {
    FireAndForget(Show(sharkType, position, equipments, {}));
}

void SharkLoader::destroyShark() {
    ++m_request;  // a load under way must not bring it back
    if (shark) Destroy(shark->GetGameObject());
    shark = nullptr;
}

Task<> SharkLoader::Show(SharkType sharkType, Vector3 position, std::optional<std::vector<std::string>> equipments,
                         Action<Handle<Menu_Shark>> callback) {
    showTip(false);
    // Read after showTip, which raises the number through destroyShark; read before, it would
    // never match and every model would be thrown away.
    const int request = m_request;
    if (!m_stage) m_stage = TakeStage(stageTemplate);
    const Handle<Transform> camera = m_stage->GetTransform()->Find("Camera");
    const Handle<Menu_Shark> model =
        co_await Util::LoadMenuSharkAsync(SharkStats::OfRoot()->GetStats(sharkType), m_stage->GetTransform());
    if (!model) co_return;
    // If shark A loads as request 1 and B is asked for as request 2, A arrives to find 2 and is
    // destroyed, whichever finishes first. The callback is not called for an overtaken load.
    if (request != m_request || !m_stage) {
        Destroy(model->GetGameObject());
        co_return;
    }
    shark = model;
    model->ingoreSharkSiluette = true;
    model->GetTransform()->SetPosition(camera->Position() + position);
    // No list leaves the model as it was loaded, while an empty list still goes through the duel
    // outfitting.
    if (equipments) model->AttachAccessoriesPVP(sharkType, *equipments);
    // Comes after the accessories, so that parts attached under the model move to the preview
    // layer as well.
    MoveToPreviewLayer(model->GetTransform(), engine::Layers::NameToLayer("PreviewShark"));
    model->GetGameObject()->SetActive(true);
    if (callback) callback(model);
}

std::vector<Rect> SharkLoader::OutlineOnScreen() const {
    // The checks give an empty outline while a load is running, while the model is hidden, or
    // while the stage camera is off.
    if (!shark || !m_stage || !shark->GetGameObject()->ActiveInHierarchy()) return {};
    const Handle<Transform> sharks = m_stage->GetTransform()->Find("Camera/Sharks");
    const Handle<Camera> camera = sharks ? sharks->GetComponent<Camera>() : nullptr;
    if (!camera || !camera->IsActiveAndEnabled()) return {};
    return shark->BoxesOnScreen(*camera, true);
}

void SharkLoader::OnDestroy() {
    destroyShark();  // the stage may stay for another screen
    // The stage is taken on the first show, so a loader that never showed a shark has none to give
    // back.
    if (m_stage) LeaveStage(m_stage);
    m_stage = nullptr;
}
