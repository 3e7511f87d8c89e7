/*
 * Places and draws one marker per segment along a bar. PlaceAlong clones the template and calls
 * Setup, which decides from the jam's mSegmentIndex whether the segment has already paid.
 * SetGivenDAZ plays the change for a segment that pays afterwards and ends in the same look.
 */
#include "liveops/jam/HUD_DAZGoal.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/jam/DAZManager.h"
#include "ui/widgets/UIColorFX.h"

REGISTER(HUD_DAZGoal) {
    FIELD(m_amountLabel);
    FIELD(m_uiColorFX);
    FIELD(m_tick);
}

Handle<GameObject> HUD_DAZGoal::PlaceAlong(const Handle<GameObject>& prefab, int index, int count, float width) {
    const Handle<GameObject> goal = Instantiate(prefab, prefab->GetTransform()->Parent());
    goal->SetActive(true);
    const Handle<RectTransform> rect = RectTransform::Require(*goal);
    // A width of 400 with 4 segments puts index 0 at -100 and index 3 at 200, the right end. The
    // count must not be 0.
    const float x = width / static_cast<float>(count) * static_cast<float>(index + 1) - width * 0.5f;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    if (const Handle<HUD_DAZGoal> marker = goal->GetComponent<HUD_DAZGoal>()) marker->Setup(index);
    return goal;
}

void HUD_DAZGoal::Setup(int index) {
    const Ref<DAZManager> jam = GameEventsManagersController::Instance()->GameEventManager.As<DAZManager>();
    if (!jam) return;
    const auto& tokens = jam->GetTokensPerGoal();
    // Without a token list, or with an index outside it, the label shows x0.
    const int amount = tokens && index >= 0 && index < static_cast<int>(tokens->size()) ? (*tokens)[index] : 0;
    m_amountLabel->SetText(Concat("x", amount));
    // An mSegmentIndex of 2 means that indexes 0 and 1 have paid.
    m_given = jam->mSegmentIndex - 1 >= index;
    m_tick->SetActive(m_given);
    m_amountLabel->GetGameObject()->SetActive(!m_given);
    if (m_given) m_uiColorFX->SetBrightness(kPaidBrightness);
}

void HUD_DAZGoal::SetGivenDAZ() {
    // Two yoyo loops scale up and back, so the marker is at its old size again, after one second,
    // when the tick appears.
    Tweens::Scale(m_uiColorFX->GetTransform(), kPaidPunchScale, kPaidPunchSeconds)
        ->SetLoops(2, LoopType::Yoyo)
        ->OnComplete({this, &HUD_DAZGoal::ShowGiven});
}

void HUD_DAZGoal::ShowGiven() {
    m_given = true;
    m_tick->SetActive(true);
    m_uiColorFX->SetBrightness(kPaidBrightness);
    m_amountLabel->GetGameObject()->SetActive(false);
}
