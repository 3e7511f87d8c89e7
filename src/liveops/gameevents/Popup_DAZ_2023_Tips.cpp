/*
 * Lists the event's tip tokens under category titles and keeps the category buttons and the scroll
 * position in step. Setup finds each category's first token, prepares the buttons, then clones the
 * two templates into the list and destroys them. From then on control runs both ways:
 * SetScrollPosition picks a category and sets a target that Update glides towards, while
 * OnScrollMoved works out the category from where the content stands. Both go through SetCategory.
 */
#include "liveops/gameevents/Popup_DAZ_2023_Tips.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "liveops/gameevents/DAZ2023TipViews.h"
#include "liveops/gameevents/GameEventsManagersController.h"

REGISTER(Popup_DAZ_2023_Tips) {
    FIELD(m_categoriesView);
    FIELD(m_tokensViewTransform);
    FIELD(m_titleViewTemplateGO);
    FIELD(m_tokenViewTemplateGO);
    FIELD(m_scrollTitle);
    FIELD(m_scrollContent);
    FIELD(titleTidsByCategory);
    MESSAGE(OnScrollMoved);
}

void Popup_DAZ_2023_Tips::Setup() {
    m_gameEvent = GameEventsManagersController::Instance()->GameEventManager.As<GameEventsManager2023>();
    if (!m_gameEvent || !m_gameEvent->TipsTokens()) return;
    // One empty slot for each title; a category that gets no title keeps its null, which the
    // scrolling code checks for.
    mTipTitlesRect.assign(titleTidsByCategory.size(), nullptr);
    FindFirstTokens();
    for (size_t index = 0; index < m_categoriesView.size(); ++index) {
        const int category = static_cast<int>(index);
        m_categoriesView[index]->Setup(this, category, mFirstTokenFromCategory.at(index), category == 0);
    }
    UpdateTokensToClaimGlobe();
    PlaceEntries();
    Destroy(m_titleViewTemplateGO);
    Destroy(m_tokenViewTemplateGO);
    Rozu::Wait(kFirstScrollDelay, {this, [this] { SetScrollPosition(0, 0); }});
}

void Popup_DAZ_2023_Tips::FindFirstTokens() {
    int expected = 0;
    const auto& tokens = *m_gameEvent->TipsTokens();
    for (size_t index = 0; index < tokens.size() && expected < kCategories; ++index) {
        // This relies on the tokens being sorted by category with none left out. Categories 0, 0,
        // 1, 1, 2 give first tokens 0, 2 and 4; if category 1 had no token, the search would keep
        // waiting for it and record nothing for 2.
        if (tokens[index]->categoryIndex != expected) continue;
        mFirstTokenFromCategory[expected++] = static_cast<int>(index);
    }
}

void Popup_DAZ_2023_Tips::PlaceEntries() {
    const Ref<Localization> texts = Localization::instance();
    int expected = 0;
    for (const Ref<GameEventsManager2023::TipToken>& token : *m_gameEvent->TipsTokens()) {
        if (token->categoryIndex == expected && static_cast<size_t>(expected) < titleTidsByCategory.size()) {
            // The text is set before the template is cloned, so that the copy is made with it.
            m_scrollTitle->SetText(texts->Get(titleTidsByCategory[expected]));
            const Handle<GameObject> title = Instantiate(m_titleViewTemplateGO, m_tokensViewTransform);
            title->SetActive(true);
            mTipTitlesRect[expected++] = RectTransform::Require(*title);
        }
        const Handle<GameObject> entry = Instantiate(m_tokenViewTemplateGO, m_tokensViewTransform);
        entry->SetActive(true);
        entry->GetComponent<DAZ2023TipTokensView>()->Setup(this, token);
    }
}

Handle<DAZ2023TipCategoryView> Popup_DAZ_2023_Tips::CategoryView(int categoryIndex) const {
    return categoryIndex >= 0 && static_cast<size_t>(categoryIndex) < m_categoriesView.size()
               ? m_categoriesView[categoryIndex]
               : nullptr;
}

void Popup_DAZ_2023_Tips::UpdateTokensToClaimGlobe() {
    std::vector<int> waiting(m_categoriesView.size(), 0);
    for (const Ref<GameEventsManager2023::TipToken>& token : *m_gameEvent->TipsTokens()) {
        // A negative category turns into a huge number here and fails the size check below, so it
        // is not counted.
        const size_t category = static_cast<size_t>(token->categoryIndex);
        if (token->state == GameEventsManager2023::TipToken::EState::TokenFound && category < waiting.size())
            ++waiting[category];
    }
    for (size_t index = 0; index < m_categoriesView.size(); ++index)
        m_categoriesView[index]->SetTokensToClaimGlobe(waiting[index]);
}

void Popup_DAZ_2023_Tips::SetCategory(int categoryIndex) {
    // Scrolling calls this at each movement, so the buttons are touched only when the category
    // really changes.
    if (categoryIndex == mCategorySelected) return;
    mCategorySelected = categoryIndex;
    for (size_t index = 0; index < m_categoriesView.size(); ++index)
        m_categoriesView[index]->SetSelected(static_cast<int>(index) == categoryIndex);
}

void Popup_DAZ_2023_Tips::SetScrollPosition(int categoryIndex, int /*tokenIndex*/) {
    SetCategory(categoryIndex);
    const size_t category = static_cast<size_t>(categoryIndex);
    // Titles lie at negative heights below the top of the list, and the content moves up to reach
    // them: a title at -340 gives a target of 340.
    if (category < mTipTitlesRect.size() && mTipTitlesRect[category])
        mScrollTargetY = static_cast<int>(-mTipTitlesRect[category]->AnchoredPosition().y);
}

void Popup_DAZ_2023_Tips::Update() {
    UIPopup::Update();
    // The base update may have destroyed the popup. A negative target means there is no glide
    // under way.
    if (IsDestroyed() || mScrollTargetY < 0) return;
    const Vector2 position = m_scrollContent->AnchoredPosition();
    const float distance = static_cast<float>(mScrollTargetY) - position.y;
    if (std::abs(distance) >= 1) {
        // Each update covers a third of what is left: 90 away becomes 60, then 40. The step is per
        // update and not per second, and the glide ends once less than 1 remains.
        m_scrollContent->SetAnchoredPosition({position.x, position.y + distance / 3});
    } else {
        mScrollTargetY = -1;
    }
}

void Popup_DAZ_2023_Tips::OnScrollMoved(Vector2 /*value*/) {
    const int y = static_cast<int>(m_scrollContent->AnchoredPosition().y) + static_cast<int>(kTitleReach);
    size_t category = 0;
    // The last title at or above the reading height wins. With titles at 0, 300 and 700 and a
    // height of 350, the category is 1. A missing title ends the search, so the ones after it are
    // not reached.
    while (category + 1 < mTipTitlesRect.size() && mTipTitlesRect[category + 1] &&
           y >= static_cast<int>(-mTipTitlesRect[category + 1]->AnchoredPosition().y))
        ++category;
    SetCategory(static_cast<int>(category));
}
