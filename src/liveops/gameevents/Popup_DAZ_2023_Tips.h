#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine
class DAZ2023TipCategoryView;
class GameEventsManager2023;

/// The tips popup of a scripted yearly event: every tip token in one scrolling list under the titles of its
/// categories, with tabs that glide the list to a category and follow it as it scrolls, and the claim of tips found.
class Popup_DAZ_2023_Tips : public UIPopup {
public:
    static constexpr int kCategories = 5;
    static constexpr float kFirstScrollDelay = 0.2f;  // seconds
    static constexpr float kTitleReach = 150;         // units below the top at which a title's tab lights up

    void Setup();
    void UpdateTokensToClaimGlobe();
    void SetCategory(int categoryIndex);
    void SetScrollPosition(int categoryIndex, int tokenIndex);
    void OnScrollMoved(Vector2 value);
    const Ref<GameEventsManager2023>& GameEvent() const { return m_gameEvent; }
    Handle<DAZ2023TipCategoryView> CategoryView(int categoryIndex) const;
    int CategorySelected() const { return mCategorySelected; }

private:
    void Update() override;
    void FindFirstTokens();
    void PlaceEntries();

    std::vector<Handle<DAZ2023TipCategoryView>> m_categoriesView;
    Handle<Transform> m_tokensViewTransform;
    Handle<GameObject> m_titleViewTemplateGO, m_tokenViewTemplateGO;
    Handle<Label> m_scrollTitle;
    Handle<RectTransform> m_scrollContent;
    int mCategorySelected = 0;
    std::vector<Handle<RectTransform>> mTipTitlesRect;
    std::vector<std::string> titleTidsByCategory;
    std::vector<int> mFirstTokenFromCategory = std::vector<int>(kCategories, 0);
    int mScrollTargetY = -1;
    Ref<GameEventsManager2023> m_gameEvent;

    REGISTERED(Popup_DAZ_2023_Tips, UIPopup);
};
