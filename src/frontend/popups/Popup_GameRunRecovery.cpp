/*
 * Fills a summary of a run's earnings and fits its rows to one of two cases, told apart by the
 * multiplier alone. Above 1 it is a video's reward, and the gem and token rows are left out;
 * otherwise it is a recovered run. Setup does all the work, and the accept button only closes.
 */
#include "frontend/popups/Popup_GameRunRecovery.h"

#include "app/progress/BizLogic.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/popups/PopupTexts.h"
#include "liveops/battlepass/BattlePassManager.h"

using namespace PopupTexts;

namespace {
// Hides the whole row, caption and icon included, by switching off the label's parent. A label
// without a row of its own would take its neighbours along.
void ShowRowOf(const Label& label, bool shown) { label.GetTransform()->Parent()->GetGameObject()->SetActive(shown); }
}  // namespace

REGISTER(Popup_GameRunRecovery) {
    FIELD(m_score);
    FIELD(m_time);
    FIELD(m_superSharks);
    FIELD(m_totalCoins);
    FIELD(m_totalGems);
    FIELD(m_totalTokens);
    FIELD(m_tokenImage);
    FIELD(m_message);
    FIELD(m_multiplier);
    MESSAGE(OnAcceptClicked);
}

void Popup_GameRunRecovery::Setup(int64_t score, int seconds, int invadersKilled, int coins, int gems, int tokens,
                                  int multiplier) {
    m_score->SetText(Amount(score));
    m_time->SetText(Util::TimeLeftToString(seconds));
    m_superSharks->SetText(ToText(invadersKilled));
    m_totalCoins->SetText(Amount(coins));
    m_totalGems->SetText(Amount(gems));
    m_totalTokens->SetText(Amount(tokens));

    const bool fromVideo = multiplier > 1;
    // Zero tokens still show a row: 0 with multiplier 1 is shown, -1 is not, and 5 with multiplier
    // 2 is not either.
    const bool showsTokens = tokens >= 0 && !fromVideo;
    ShowRowOf(*m_totalGems, !fromVideo);
    ShowRowOf(*m_totalTokens, showsTokens);
    if (showsTokens) {
        const Ref<Sprite> icon = Resources::Load<Sprite>(BattlePassManager::Instance()->GetIconPath());
        // Without an icon the image keeps the sprite it has.
        if (icon) m_tokenImage->SetSprite(icon);
    }
    m_message->SetText(
        Localized(fromVideo ? "FE_POPUP_GAMERUNRECOVERY_VIDEOAD_BODY" : "FE_POPUP_GAMERUNRECOVERY_RUN_BODY"));
    // A multiplier of 3 reads "X3". At 1 the label takes the ad-free multiplier instead, and the
    // next line shows it only to players without ads.
    m_multiplier->SetText(Concat("X", fromVideo ? multiplier : GameProgress::BizLogic::mResultsAdsFreeMultiplier));
    m_multiplier->GetGameObject()->SetActive(fromVideo || GameProgress::BizLogic::IsAdsFree());
}
