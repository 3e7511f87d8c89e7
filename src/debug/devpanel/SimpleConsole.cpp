/*
 * Collects logged messages and draws them as a scrolling console that can be filtered by channel.
 * Log only queues a message; the next draw wraps it to the console's width, because that needs the
 * skin and the rectangle, and appends the resulting lines to consoleTextLines. Channels hold
 * indices into that list, so whatever removes lines must also correct the indices and the starting
 * line. While consoleScrollAuto is set the view follows the newest line; scrolling up a long
 * console releases it, and reaching the end sets it again.
 */
#include "debug/devpanel/SimpleConsole.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "foundation/build/BuildPlatform.h"
#include "run/input/InputManager.h"

namespace Gui = engine::ImmediateGui;
using engine::Color;
using engine::Key;
using engine::Rect;

namespace {

// Takes over on low screens: a height of 480 would give 480 / 32 = 15, so 16 is used, while 1080
// gives 33.
constexpr int kSmallestFontSize = 16;
constexpr int kFontSizeShare = 32;  // of the screen's height
constexpr int kButtonWidthShare = 10;
constexpr int kButtonHeightShare = 12;
// With the opening bracket at place 0, this allows names of up to 30 characters.
constexpr size_t kLongestChannelEnd = 31;  // the place of the "]" that closes a channel's name
constexpr float kDoublePressSeconds = 1;
constexpr Color kSelectedChannel{0, 200, 0, 1};
constexpr Color kUnselectedChannel{200, 0, 0, 1};

std::string WithoutLineBreaks(std::string_view text) {
    std::string out(text);
    std::erase(out, '\n');
    std::erase(out, '\r');
    return out;
}

Rect RectOf(int x, int y, int width, int height) {
    return Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

void SimpleConsole::Log(std::string_view message) {
    // A shipped build never draws the console, so it keeps none of its lines.
    if (!Tarvo::BuildPlatform::IsDevelopment()) return;
    consoleTextNewLines.emplace_back(message);
    // Bounds the queue as well, since messages may arrive for a long time with no draw to empty
    // it. The oldest waiting message goes first.
    if (consoleTextNewLines.size() > kMaxLines) consoleTextNewLines.erase(consoleTextNewLines.begin());
}

void SimpleConsole::SetRect(int x, int y, int width, int height) { rect = RectOf(x, y, width, height); }

void SimpleConsole::OnGUI(float topOffset) {
    const int fontSize = std::max(engine::Screen::Height() / kFontSizeShare, kSmallestFontSize);
    Gui::Skin& skin = Gui::GetSkin();
    // Sizes are set before the console is rendered, because wrapping and the number of visible
    // lines are measured with the box style.
    for (Gui::Style* style : {&skin.button, &skin.toggle, &skin.label, &skin.textField, &skin.box}) {
        style->fontSize = fontSize;
    }
    skin.box.alignment = Gui::TextAnchor::UpperLeft;
    if (debugActive) RenderConsoleDebug(topOffset);
}

void SimpleConsole::AddLine(std::string line, const std::string* channel) {
    // The size before the push is the index the line is about to get, so this must stay ahead of
    // the push_back.
    if (channel) consoleChannelLines[*channel].push_back(static_cast<int>(consoleTextLines.size()));
    consoleTextLines.push_back(std::move(line));
}

// Trims the front of the list and moves everything that refers to it by the same amount. With 3
// lines dropped, a channel holding 1, 2 and 5 keeps just 2, which is the old 5, and a starting
// line of 10 becomes 7.
void SimpleConsole::DropOldestLines() {
    if (consoleTextLines.size() <= kMaxLines) return;
    const size_t dropped = consoleTextLines.size() - kMaxLines;
    consoleTextLines.erase(consoleTextLines.begin(), consoleTextLines.begin() + static_cast<std::ptrdiff_t>(dropped));
    for (auto& [name, lines] : consoleChannelLines) {
        std::erase_if(lines, [&](int line) { return line < static_cast<int>(dropped); });
        for (int& line : lines) line -= static_cast<int>(dropped);
    }
    consoleStartingLine = std::max(0, consoleStartingLine - static_cast<int>(dropped));
}

void SimpleConsole::LayOutNewLines() {
    Gui::Style& box = Gui::GetSkin().box;
    for (const std::string& message : consoleTextNewLines) {
        std::string channel;
        bool hasChannel = false;
        // A message such as "[Net] up" belongs to the channel "Net" and keeps its prefix in the
        // shown text. With no closing bracket, or one too far along, the message goes in without a
        // channel.
        if (message.starts_with('[')) {
            const size_t end = message.find(']');
            if (end != std::string::npos && end >= 1 && end <= kLongestChannelEnd) {
                channel = message.substr(1, end - 1);
                hasChannel = true;
                consoleChannelLines.try_emplace(channel);
            }
        }
        // Every piece gets the message's channel, so a filter shows a message of several lines
        // whole.
        for (const std::string& piece : engine::Text::Split(message, '\n')) {
            box.wordWrap = true;
            for (std::string& line : SplitAtWordWrap(rect, piece, box))
                AddLine(std::move(line), hasChannel ? &channel : nullptr);
        }
    }
    consoleTextNewLines.clear();
    // Trimming comes after the wrapping because the limit applies to wrapped lines, and one
    // message may yield many.
    DropOldestLines();
}

std::vector<int> SimpleConsole::ShownLines() const {
    std::vector<int> shown;
    for (const std::string& name : channelNameSelected) {
        if (const auto found = consoleChannelLines.find(name); found != consoleChannelLines.end()) {
            shown.insert(shown.end(), found->second.begin(), found->second.end());
        }
    }
    // Each channel's indices are in order, but appended one channel after another; sorting brings
    // the lines back into the order they were logged.
    std::ranges::sort(shown);
    return shown;
}

void SimpleConsole::RenderConsoleDebug(float topOffset) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const int top = static_cast<int>(topOffset);
    const int consoleHeight = height - top;
    // Must come before LayOutNewLines, which wraps the text to this rectangle.
    SetRect(0, top, width, consoleHeight);
    LayOutNewLines();

    const bool filtered = !channelNameSelected.empty();
    const std::vector<int> filter = filtered ? ShownLines() : std::vector<int>();
    const int count = filtered ? static_cast<int>(filter.size()) : static_cast<int>(consoleTextLines.size());
    // Turns a place in the shown list into a stored line: through the filter's indices when
    // channels are selected, directly otherwise.
    const auto lineAt = [&](int shown) -> const std::string& {
        return consoleTextLines.at(static_cast<size_t>(filtered ? filter.at(static_cast<size_t>(shown)) : shown));
    };
    const Gui::Style& box = Gui::GetSkin().box;
    // At least one line, so that a page step always moves. A height of 1000 with borders of 10 and
    // lines of 33 gives 990 / 33 = 30.
    const int visible =
        std::max(1, static_cast<int>(consoleHeight - box.border.Vertical()) / static_cast<int>(box.LineHeight()));
    // Following pins the last page: 100 lines with 30 visible start at 70, and fewer lines than a
    // page start at 0.
    if (consoleScrollAuto) consoleStartingLine = std::max(0, count - visible);

    std::string text;
    for (int i = 0; i < visible && consoleStartingLine + i < count; ++i) {
        text += lineAt(consoleStartingLine + i);
        text += '\n';
    }
    SetRect(0, top, width, consoleHeight);
    Gui::Box(rect, text);

    const int buttonWidth = width / kButtonWidthShare;
    const int buttonHeight = height / kButtonHeightShare;
    const int column = width - buttonWidth;
    int scroll = 0;
    if (consoleStartingLine >= 1 && Gui::Button(RectOf(column, top, buttonWidth, buttonHeight), "TOP")) {
        consoleScrollAuto = false;
        consoleStartingLine = 0;
    }
    const bool up = Gui::Button(RectOf(column, top + 2 * buttonHeight, buttonWidth, buttonHeight), "UP");
    const bool down = Gui::Button(RectOf(column, top + 4 * buttonHeight, buttonWidth, buttonHeight), "DOWN");
    // Both buttons move by a full page, and DOWN wins if both report a press.
    scroll = down ? visible : up ? -visible : 0;

    const Color content = Gui::GetContentColor();
    if (filtered) Gui::SetContentColor(kSelectedChannel);
    if (Gui::Button(RectOf(width - 4 * buttonWidth, top, 2 * buttonWidth, buttonHeight), "CHANNELS")) {
        showChannelList = !showChannelList;
    }
    Gui::SetContentColor(content);
    if (showChannelList) DrawChannelButtons(top, buttonWidth, buttonHeight, consoleHeight);

    // Wheel and keys are read just when neither page button was pressed, so one draw makes one
    // move.
    if (scroll == 0) scroll = ScrollFromInput(visible);
    if (scroll < 0) {
        // Going up stops the following, unless the text fits on one page and there is nothing to
        // scroll.
        consoleScrollAuto = count < visible;
        consoleStartingLine = std::max(0, consoleStartingLine + scroll);
        if (count < visible) return;
    } else if (scroll > 0 && scroll < count) {
        consoleScrollAuto = false;
        consoleStartingLine += scroll;
        // Going past the last page lands on it and resumes following: with 100 lines and 30
        // visible, a page down from 60 gives 90, which becomes 70.
        if (consoleStartingLine > count - visible) {
            consoleStartingLine = std::max(0, count - visible);
            consoleScrollAuto = true;
            return;
        }
    } else if (consoleScrollAuto) {
        return;
    }
    // Reached only while the view is not following, so the button is there just when it has
    // something to do.
    if (Gui::Button(RectOf(column, height - buttonHeight, buttonWidth, buttonHeight), "BOTTOM")) {
        consoleScrollAuto = true;
    }
}

// Lays the channels out in columns, top to bottom and then leftwards. Row 0 is left to the
// CHANNELS button: with room for 12 rows a column uses 1 to 11. A press toggles the channel, and
// the new filter takes effect from the next draw.
void SimpleConsole::DrawChannelButtons(int top, int buttonWidth, int buttonHeight, int consoleHeight) {
    const Color content = Gui::GetContentColor();
    const bool filtered = !channelNameSelected.empty();
    int row = 1;
    int column = 0;
    std::vector<std::string> names;
    for (const auto& [name, lines] : consoleChannelLines) names.push_back(name);
    for (const std::string& name : names) {
        // Looked up afresh for each name, since a press changes the vector and invalidates earlier
        // iterators.
        const auto selected = std::ranges::find(channelNameSelected, name);
        if (filtered)
            Gui::SetContentColor(selected != channelNameSelected.end() ? kSelectedChannel : kUnselectedChannel);
        const Rect place = RectOf(engine::Screen::Width() - 3 * buttonWidth - column * 2 * buttonWidth,
                                  top + buttonHeight * row, 2 * buttonWidth, buttonHeight);
        if (Gui::Button(place, name)) {
            if (selected != channelNameSelected.end()) {
                channelNameSelected.erase(selected);
            } else {
                channelNameSelected.push_back(name);
            }
        }
        if (row + 1 < consoleHeight / buttonHeight) {
            ++row;
        } else {
            row = 1;
            ++column;
        }
    }
    Gui::SetContentColor(content);
}

// Returns how many lines to move, negative towards older ones. Arrow and page keys replace the
// wheel's amount, whereas Home, End and Delete change the state directly and leave it standing.
// Without an input manager nothing moves.
int SimpleConsole::ScrollFromInput(int visible) {
    const engine::Handle<InputManager> input = InputManager::Instance();
    if (!input) return 0;
    int scroll = -static_cast<int>(input->GetMouseWheelDelta().y);
    if (!input->IsAnyKeyDown()) return scroll;
    if (input->GetKeyDown(Key::UpArrow)) return -1;
    if (input->GetKeyDown(Key::DownArrow)) return 1;
    if (input->GetKeyDown(Key::PageUp)) return -visible;
    if (input->GetKeyDown(Key::PageDown)) return visible;
    if (input->GetKeyDown(Key::Home)) {
        consoleScrollAuto = false;
        consoleStartingLine = 0;
    } else if (input->GetKeyDown(Key::End)) {
        consoleScrollAuto = true;
    } else if (input->GetKeyDown(Key::Delete)) {
        const float now = engine::Time::Now();
        // Clearing takes two presses less than a second apart, with 0 meaning that no first press
        // is pending. Presses at 10.0 and 10.6 clear the console; at 10.0 and 11.5 the second
        // counts as a new first press.
        if (lastCleanConsoleTime > 0 && now - lastCleanConsoleTime < kDoublePressSeconds) {
            // Channels go together with the text, as their indices would otherwise point at lines
            // that no longer exist.
            consoleChannelLines.clear();
            consoleTextLines.clear();
            channelNameSelected.clear();
            consoleStartingLine = 0;
            lastCleanConsoleTime = 0;
        } else {
            lastCleanConsoleTime = now;
        }
    }
    return scroll;
}

std::vector<std::string> SimpleConsole::SplitAtWordWrap(const Rect& rect, const std::string& text,
                                                        const Gui::Style& style) {
    // Breaks are found on the text as it stands, so that the places are those of its characters.
    Gui::Style plain = style;
    plain.richText = false;
    const std::vector<engine::Vector2> positions = Gui::CursorPositions(rect, text, plain);
    std::vector<int> breaks;
    float lastY = positions.empty() ? 0 : positions[0].y;
    for (size_t i = 1; i < positions.size(); ++i) {
        const float y = positions[i].y;
        // A position lower than the last marks the start of a wrapped line. If the heights for
        // "abcde" are 0, 0, 0, 18, 18, the break is at 3 and the pieces are "abc" and "de".
        if (y > lastY) {
            breaks.push_back(static_cast<int>(i));
            lastY = y;
        }
    }
    if (breaks.empty()) return {text};
    std::vector<std::string> pieces;
    int from = 0;
    for (int at : breaks) {
        pieces.push_back(WithoutLineBreaks(engine::Text::Substring(text, from, at - from)));
        from = at;
    }
    // The text after the last break has no break to end it, so it is added here.
    pieces.push_back(WithoutLineBreaks(engine::Text::Substring(text, from)));
    return pieces;
}
