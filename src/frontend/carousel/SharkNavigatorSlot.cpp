/*
 * Shows one shark in the navigator, with a look that follows its saved progress and a pulsing
 * notification. `Setup` must come first: it fetches the stats and builds the pulse that the other
 * methods use. `CheckState` then chooses the look and decides whether the slot is visible at all,
 * because a shark and its evolution have separate slots. Highlighting is added to the current
 * colour, so code that resets the colour has to add it again.
 */
#include "frontend/carousel/SharkNavigatorSlot.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "regional/shell/celebrations/CelebrationDataReportManager.h"
#include "ui/widgets/UIColorFX.h"

namespace {

constexpr float kPulseScale = 1.25f;
constexpr float kPulseBrightness = 0.2f;
constexpr float kPulseSeconds = 0.2f;  // each way
constexpr float kRestSeconds = 3;
constexpr float kHighlight = 0.4f;

// Shifts the brightness and keeps hue and saturation, so a negative amount can take an earlier one
// off again.
void Brighten(Image& image, float amount) {
    const Vector3 hsv = image.GetColor().ToHsv();
    image.SetColor(Color::FromHsv(hsv.x, hsv.y, hsv.z + amount));
}

}  // namespace

REGISTER(SharkNavigatorSlot) {
    FIELD(m_slot);
    FIELD(m_lock);
    FIELD(m_unlocked);
    FIELD(m_owned);
    FIELD(m_colorFX);
    FIELD(m_glow);
    FIELD(m_notification);
    FIELD(m_notifyColorFX);
    FIELD(m_normalColor);
    FIELD(m_evolvedColor);
}

void SharkNavigatorSlot::Setup(SharkType shark, int index) {
    m_sharkType = shark;
    m_index = index;
    m_sharkStats = SharkStats::OfRoot();
    m_stats = m_sharkStats->GetStats(shark);
    m_hasEvolution = m_stats->evolvedSharkType() != SharkType::none;
    m_recTransform = RectTransform::Of(*this);
    m_owned->SetSprite(MENUS::LoadInGameSharkIcon(shark));
    // The pulse has to exist before the notification is switched on, because that plays it.
    BuildPulse();
    if (shark == m_sharkStats->m_showSharkNotification && !m_stats->m_progress.hasBeenVisited) {
        SetNotificationsActive(true);
    }
    CheckState();
}

void SharkNavigatorSlot::BuildPulse() {
    const Handle<UIColorFX> effect = m_notifyColorFX;
    const auto flash = Tweens::Property(
        effect, [effect] { return effect->brightness(); }, [effect](float value) { effect->SetBrightness(value); },
        kPulseBrightness, kPulseSeconds);
    m_tweenSequence = Tweens::Sequence();
    // Two yoyo loops go up and back in 0.4 seconds, with the flash alongside. After the rest of 3
    // seconds a full cycle takes 3.4.
    m_tweenSequence->Append(Tweens::Scale(GetTransform(), kPulseScale, kPulseSeconds)->SetLoops(2, LoopType::Yoyo));
    m_tweenSequence->Join(flash->SetLoops(2, LoopType::Yoyo))->AppendInterval(kRestSeconds);
    // Rewound at the start, and played once the notification is switched on.
    m_tweenSequence->SetLoops(Tween::kEndless)->Rewind();
}

void SharkNavigatorSlot::OnDestroy() {
    // The sequence repeats endlessly and works on this slot's objects, so it must not outlive the
    // slot. It is null if `Setup` never ran.
    if (m_tweenSequence) std::exchange(m_tweenSequence, nullptr)->Kill();
}

void SharkNavigatorSlot::CheckState() {
    m_stats->m_progress.playLocked ? SetUnlocked() : SetOwned();
    // The base's `IsEvolved` flag switches between the two slots: while it is false the evolution
    // is hidden, and once it is true the base is hidden instead.
    const bool gaveWay = m_hasEvolution && m_stats->IsEvolved;
    const bool notYetEvolved = m_stats->isEvolution() && !m_sharkStats->GetStats(m_stats->baseSharkType())->IsEvolved;
    GetGameObject()->SetActive(!gaveWay && !notYetEvolved);
}

void SharkNavigatorSlot::CheckStateTarvo() {
    // Runs first because it sets a look of its own, which would replace the locked one chosen
    // below.
    CheckState();
    if (m_stats->isSecretShark() && m_sharkStats->GetSharkVisibility(m_sharkType) != SecretSharkVisibility::shark) {
        SetLocked();
    }
}

void SharkNavigatorSlot::ShowLook(bool locked, bool veiled, float contrast) {
    m_lock->GetGameObject()->SetActive(locked);
    m_unlocked->GetGameObject()->SetActive(veiled);
    m_owned->GetGameObject()->SetActive(!locked);
    // Removes any earlier tint, highlight included. Without adding the highlight again, leaving
    // the slot would subtract 0.4 that is no longer there and darken it.
    m_slot->SetColor(m_normalColor);
    if (m_isHighLighted) Brighten(*m_slot, kHighlight);  // leaving the slot takes it off again
    m_colorFX->SetContrast(contrast);
    m_colorFX->SetBrightness(0);
}

void SharkNavigatorSlot::SetOwnedTarvo() {
    ShowLook(false, false, 0);
    if (!ShowEvolveNotification()) return;
    // Replaces the colour that `ShowLook` has just brightened, so the highlight is added once
    // more.
    m_slot->SetColor(m_evolvedColor);
    if (m_isHighLighted) Brighten(*m_slot, kHighlight);
    m_colorFX->SetBrightness(1);
}

// Reports the shark as owned as well as showing it, and does so again on each `CheckState` that
// finds it playable.
void SharkNavigatorSlot::SetOwned() {
    SetOwnedTarvo();
    CelebrationDataReportManager::Instance()->reportedData(ReportedSummerCelebrationType::HaveShark,
                                                           static_cast<int>(m_sharkType), {});
}

bool SharkNavigatorSlot::ShowEvolveNotification() const { return m_hasEvolution && m_stats->ShowEvolveNotification; }

void SharkNavigatorSlot::SetHighlight(bool enable) {
    // A repeated call must change nothing: adding 0.4 twice and removing it once would leave the
    // slot too bright.
    if (std::exchange(m_isHighLighted, enable) == enable) return;
    Brighten(*m_slot, enable ? kHighlight : -kHighlight);
    Brighten(*m_unlocked, enable ? kHighlight : -kHighlight);
}

void SharkNavigatorSlot::SetNotificationsActive(bool enable) {
    // A slot that is switched off ignores the call, and `m_showNotification` keeps its value.
    if (!GetGameObject()->ActiveSelf()) return;
    m_showNotification = enable;
    if (enable) {
        m_tweenSequence->Play();
    } else {
        m_tweenSequence->Rewind();
    }
    m_notification->SetActive(enable);
    m_glow->GetGameObject()->SetActive(enable);
}

void SharkNavigatorSlot::SetVisited() {
    // Later visits end here, so the game is saved for the first one alone.
    if (m_stats->m_progress.hasBeenVisited) return;
    SetNotificationsActive(false);
    // Set before saving, so that the saved game contains it and `Setup` does not show the
    // notification again.
    m_stats->m_progress.hasBeenVisited = true;
    Rozu::SaveGame();
}
