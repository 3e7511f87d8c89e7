#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class RectTransform;

/// What a list shows in one of its places. A game derives its own.
class ListContent : public Object {};

/// Where a list reads what it shows.
class ListContentProvider {
public:
    virtual ~ListContentProvider() = default;
    virtual int GetContentCount() = 0;
    virtual Ref<ListContent> GetListContent(int index) = 0;
};

/// One of a list's boxes, which shows one content at a time. A game derives its own.
class ListBox : public Component {
public:
    /// -1 while it shows nothing.
    int ContentID() const { return m_contentID; }

protected:
    virtual void UpdateDisplayContent(const Ref<ListContent>& content) {}

private:
    friend class CircularScrollingList;
    void Show(int contentID, const Ref<ListContent>& content);

    int m_contentID = -1;

    REGISTERED(ListBox, Component);
};

/// A circular list runs on past its last content to the first; a linear one stops at its ends.
ENUM(CircularListType, Circular, Linear);

/// A row of boxes that the player drags sideways, settling with one content in the middle. Its boxes are the
/// `ListBox`es below it, reused as the contents pass, so a few boxes show any number of contents. It moves on unscaled
/// time.
class CircularScrollingList : public Component, public DragHandler {
public:
    /// Reads the contents again and focuses the first.
    void Initialize(ListContentProvider& provider);
    /// Forgets the contents and hides the boxes.
    void Clear();
    /// In a circular list it takes the shorter way round.
    void SelectContentID(int contentID, bool animated = true);
    int GetFocusingContentID() const;
    Handle<ListBox> GetFocusingBox() const;
    bool IsMoving() const { return m_moving; }
    /// In contents: 0 with the first one in the middle.
    float Position() const { return m_position; }

    bool TakesDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    CircularListType listType = CircularListType::Circular;
    float boxDistance = 300;  // units between the middles of two boxes
    /// How far a linear list may be dragged past its ends, as a share of `boxDistance`.
    float overshootFactor = 0.3f;
    float settleSeconds = 0.3f;

    /// The previous and the current box in the middle.
    Event<Handle<ListBox>, Handle<ListBox>> onFocusingBoxChanged;
    Event<> onMovementStart;
    Event<> onMovementEnd;

protected:
    void LateUpdate() override;

private:
    /// The content that a place shows, or -1.
    int ContentAt(int place) const;
    int FocusedPlace() const;
    Handle<ListBox> BoxAt(int place) const;
    float ClampedPosition(float position, float overshoot) const;
    float PointerX(const PointerEvent& event) const;
    void StartMoving();
    void SettleAt(float position);
    void Place();

    ListContentProvider* m_provider = nullptr;
    std::vector<Handle<ListBox>> m_boxes;
    std::vector<Ref<ListContent>> m_contents;
    float m_position = 0;
    std::optional<float> m_target;
    float m_settleFrom = 0;
    float m_settleTime = 0;
    std::optional<int> m_dragPointer;
    float m_grabX = 0;
    float m_grabPosition = 0;
    bool m_moving = false;
    Handle<ListBox> m_focusedBox;

    REGISTERED(CircularScrollingList, Component);
};

}  // namespace engine
