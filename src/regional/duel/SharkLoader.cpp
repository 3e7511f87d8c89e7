#include "regional/duel/SharkLoader.h"

#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "foundation/tasks/TaskExtensions.h"
#include "foundation/utilities/UtilLoading.h"
#include "frontend/sharks/Menu_Shark.h"

REGISTER(SharkLoader) { FIELD(stageTemplate); }

void SharkLoader::showShark(SharkType shark, Vector3 position, Action<Handle<Menu_Shark>> callback) {
    FireAndForget(Show(shark, position, std::move(callback)));
}

Task<> SharkLoader::Show(SharkType shark, Vector3 position, Action<Handle<Menu_Shark>> callback) {
    const int request = ++m_request;
    if (!m_stage) m_stage = Instantiate(stageTemplate);
    const Handle<Transform> camera = m_stage->GetTransform()->Find("Camera");
    const Handle<Menu_Shark> model =
        co_await Util::LoadMenuSharkAsync(SharkStats::OfRoot()->GetStats(shark), m_stage->GetTransform());
    if (!model) co_return;
    if (request != m_request || !m_stage) {
        Destroy(model->GetGameObject());
        co_return;
    }
    if (m_model) Destroy(m_model->GetGameObject());
    m_model = model;
    model->GetTransform()->SetPosition(camera->Position() + position);
    model->GetGameObject()->SetActive(true);
    if (callback) callback(model);
}

void SharkLoader::OnDestroy() {
    if (m_stage) Destroy(m_stage);
}
