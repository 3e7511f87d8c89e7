/*
 * Draws the queue's test page with immediate-mode controls: a button reports its click in the very
 * call that draws it, so each action sits beside its drawing code. The left column shows the
 * processing state, the waiting entries and the two lists of viewed ids, and a click there can
 * start a display or remove an entry. The right column has one row per registered type, from which
 * test entries are queued. A layout helper keeps each column's current height, so the order of
 * calls is the order on screen.
 */
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/ImmediateGui.h"
#include "offers/prompts/GameInterstitialQueue.h"

namespace {

constexpr float kQueuePageLeftShare = 0.45f;
constexpr float kQueuePageRowHeight = 64;
constexpr float kQueuePageRemoveWidth = 48;
constexpr float kQueuePageSeparatorHeight = 6;
constexpr float kQueuePageTestButtonWidth = 110;
constexpr int kQueuePageHighPriority = 999;

/// Lays rows out from the top of one column.
class QueuePageColumn {
public:
    QueuePageColumn(float left, float width) : m_left(left), m_width(width) {}

    // Gives a cell of the current row without moving down, so several cells can share a row until
    // Next is called. A negative width means the rest of the row: in a column 450 wide, Row(48)
    // starts 48 in and is 402 wide.
    Rect Row(float from = 0, float width = -1) {
        const Rect row(m_left + from, m_top, width < 0 ? m_width - from : width, kQueuePageRowHeight);
        return row;
    }
    void Next() { m_top += kQueuePageRowHeight; }
    void Separator() {
        ImmediateGui::Box(Rect(m_left, m_top + kQueuePageSeparatorHeight, m_width, 2));
        m_top += kQueuePageSeparatorHeight * 3;
    }
    void Label(std::string_view text) {
        ImmediateGui::Box(Row(), text);
        Next();
    }

private:
    float m_left;
    float m_width;
    float m_top = 0;
};

/// A button style of one plain colour.
ImmediateGui::Style QueuePageButtonIn(Color color) {
    Bitmap pixel(1, 1);
    pixel.SetPixel(0, 0, color);
    ImmediateGui::Style style = ImmediateGui::GetSkin().button;
    style.background = New<Texture>(std::move(pixel));
    return style;
}

}  // namespace

void GameInterstitialQueue::OnGUI() {
    // Static, because each style makes a texture of its own and OnGUI is called again and again;
    // they copy the skin's button as it is at the first call.
    static const ImmediateGui::Style kViewed = QueuePageButtonIn(Color(0.85f, 0.2f, 0.2f, 1));
    static const ImmediateGui::Style kNotViewed = QueuePageButtonIn(Color(0.95f, 0.95f, 0.95f, 1));
    static const ImmediateGui::Style kTest = QueuePageButtonIn(Color(0.3f, 0.75f, 0.3f, 1));
    const Rect area = Screen::SafeArea();
    const float leftWidth = area.width * kQueuePageLeftShare;
    QueuePageColumn left(area.x, leftWidth);
    left.Label(Concat("Processing Queue: ", m_processingQueue));
    if (ImmediateGui::Button(left.Row(), "Display Next\nInterstitial")) TryDisplayNextInterstitial(/*force=*/true, {});
    left.Next();
    left.Separator();
    left.Label("InterstitialQueue:");
    for (size_t index = 0; index < m_interstitialQueue.size(); ++index) {
        if (ImmediateGui::Button(left.Row(0, kQueuePageRemoveWidth), "x")) {
            // Erasing shifts the later entries down, so the loop stops here; the rest of the queue
            // is drawn again on the next call.
            m_interstitialQueue.erase(m_interstitialQueue.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
        ImmediateGui::Button(left.Row(kQueuePageRemoveWidth), m_interstitialQueue[index].ToString());
        left.Next();
    }
    left.Separator();
    // Takes the list by reference, as a click on an id erases that entry from the member itself.
    const auto viewedList = [&left](std::string_view title, std::vector<std::string>& ids) {
        left.Label(title);
        for (size_t index = 0; index < ids.size(); ++index) {
            if (ImmediateGui::Button(left.Row(), ids[index])) {
                ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(index));
                break;
            }
            left.Next();
        }
    };
    viewedList("Persistent ViewedInterstitialIDs:", m_persistentViewedInterstitialIDs);
    left.Separator();
    viewedList("Non-Persistent ViewedInterstitialIDs:", m_nonPersistentViewedInterstitialIDs);

    QueuePageColumn right(area.x + leftWidth, area.width - leftWidth);
    right.Label("RegisteredInterstitials:");
    struct QueuePageTestButton {
        const char* text;
        int priority;
        bool onlyDisplayOnce;
        bool persistent;
    };
    for (const auto& [typeID, display] : m_displayInterstitialDelegates) {
        // An id counts for a type when it begins with the type's text, so a viewed id may carry
        // more after it.
        const auto startsWithType = [&typeID](const std::string& id) { return id.starts_with(typeID); };
        const bool viewed = std::ranges::any_of(m_persistentViewedInterstitialIDs, startsWithType) ||
                            std::ranges::any_of(m_nonPersistentViewedInterstitialIDs, startsWithType);
        float from = 0;
        for (const auto& [text, priority, once, persistent] :
             {QueuePageTestButton{nullptr, 0, false, false}, QueuePageTestButton{"Persi-\nstent", 0, false, true},
              QueuePageTestButton{"Only\nOnce", 0, true, true},
              QueuePageTestButton{"High\nPriority", kQueuePageHighPriority, false, false}}) {
            // The button without text shows the type and fills what the three test buttons leave:
            // in a column 550 wide that is 550 - 3 * 110 = 220.
            const float width = text ? kQueuePageTestButtonWidth : right.Row().width - 3 * kQueuePageTestButtonWidth;
            const ImmediateGui::Style& style = text ? kTest : (viewed ? kViewed : kNotViewed);
            if (ImmediateGui::Button(right.Row(from, width), text ? text : typeID + "\n", style))
                AddInterstitialToQueue(GameInterstitial(typeID, "Testing", priority, once, persistent));
            from += width;
        }
        right.Next();
    }
}
