/*
 * Turns a column of rows page by page. Init collects the rows, makes a dot for each page and gives
 * the base selector one equal item per page, so that the selected index is the page number. A
 * selection change reaches IndexChanged, which just records a start and a target; Update then
 * moves the content there.
 */
#include "frontend/missions/MissionScroll.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"

REGISTER(MissionScroll) {
    FIELD(m_missionsPerPage);
    FIELD(m_scrollContent);
    FIELD(m_scrollDuration);
    FIELD(m_dotsContainer);
    FIELD(m_dotTemplate);
}

void MissionScroll::Init() {
    for (int row = 0; row < m_scrollContent->ChildCount(); ++row) {
        m_viewItems.push_back(RectTransform::Require(*m_scrollContent->GetChild(row)));
    }
    // Rounds up so that a partly filled last page counts: 7 rows at 3 a page give 3 pages.
    m_numPages = CeilToInt(static_cast<float>(m_viewItems.size()) / static_cast<float>(m_missionsPerPage));
    for (int page = 0; page < m_numPages; ++page) {
        const Handle<GameObject> dot = page == 0 ? m_dotTemplate : Instantiate(m_dotTemplate, m_dotsContainer);
        m_dots.push_back(dot->GetComponentInChildren<Image>());
    }
    EnableDot(0);
    UISelectorTemplate::Init(std::vector<MissionItem>(m_numPages));

    // The row distance is measured from positions, so the rows must be laid out first. With a
    // single row it stays 0.
    Layout::RebuildNow(m_scrollContent);
    if (m_viewItems.size() > 1) {
        m_distance = std::abs(m_viewItems[0]->AnchoredPosition().y - m_viewItems[1]->AnchoredPosition().y);
    }
    OnSelectionIndexChanged += {this, &MissionScroll::IndexChanged};
    SetEnableEvents(true);
}

void MissionScroll::EnableDot(int page) {
    for (int dot = 0; dot < std::ssize(m_dots); ++dot)
        m_dots[dot]->SetColor(dot == page ? Color::kWhite : Color::kBlack);
}

void MissionScroll::IndexChanged(int /*oldPage*/, int newPage, bool /*looped*/) {
    // Starts from the present position, so a change in mid-scroll goes on without a jump. Page 2
    // at 3 rows a page lies 6 row distances down.
    m_scrollFrom = ToVector3(m_scrollContent->AnchoredPosition());
    m_scrollTo = {m_scrollFrom.x, m_distance * static_cast<float>(newPage * m_missionsPerPage), 0};
    m_isScrolling = true;
    m_scrollTime = 0;
}

void MissionScroll::Update() {
    if (!m_isScrolling) return;
    m_scrollTime += Time::UnscaledDelta();
    m_scrollContent->SetAnchoredPosition(ToVector2(Lerp(m_scrollFrom, m_scrollTo, m_scrollTime / m_scrollDuration)));
    if (m_scrollTime < m_scrollDuration) return;
    m_scrollTime = 0;
    m_isScrolling = false;
    // The dots change on arrival, not when the scroll starts.
    EnableDot(selectedIdx());
}
