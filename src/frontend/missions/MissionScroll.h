#pragma once

#include "ui/widgets/UISelectorTemplate.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// A page of a `MissionScroll`.
struct MissionItem {
    bool CanBeSelected() const { return true; }
    bool operator==(const MissionItem&) const = default;
};

/// A list of mission rows that a swipe turns a page at a time, with a dot for each page.
class MissionScroll : public UISelectorTemplate<MissionItem> {
public:
    void Init();
    void EnableDot(int page);
    void IndexChanged(int oldPage, int newPage, bool looped);

private:
    void Start() override { Init(); }
    void Update() override;

    int m_missionsPerPage = 3;
    int m_numPages = 0;
    Handle<RectTransform> m_scrollContent;  // its children are the rows
    std::vector<Handle<RectTransform>> m_viewItems;
    float m_distance = 0;  // from one row to the next
    Vector3 m_scrollFrom{0, 0, 0};
    Vector3 m_scrollTo{0, 0, 0};
    bool m_isScrolling = false;
    float m_scrollDuration = 0.2f;
    float m_scrollTime = 0;
    Handle<RectTransform> m_dotsContainer;
    Handle<GameObject> m_dotTemplate;  // the first dot; the others are copies
    std::vector<Handle<Image>> m_dots;

    REGISTERED(MissionScroll, UISelectorTemplate<MissionItem>);
};
