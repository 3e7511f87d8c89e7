#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

/// A text with a caret and a selection, counted in characters. The selection runs from the anchor to the caret.
class TextEditor {
public:
    /// Starts with everything selected.
    explicit TextEditor(std::string_view text);

    std::string GetText() const;
    /// Keeps the caret and the anchor where they still fit.
    void SetText(std::string_view text);
    int Length() const { return static_cast<int>(m_characters.size()); }
    int Caret() const { return m_caret; }
    int SelectionStart() const { return std::min(m_caret, m_anchor); }
    int SelectionEnd() const { return std::max(m_caret, m_anchor); }
    bool HasSelection() const { return m_caret != m_anchor; }
    std::string SelectedText() const;
    bool Contains(char32_t character) const { return m_characters.find(character) != std::u32string::npos; }

    void MoveTo(int position, bool selecting);
    /// One character left (-1) or right (1), or to that end of the selection.
    void Step(int direction, bool selecting);
    void SelectAll();
    void Insert(char32_t character);
    void EraseSelection();
    /// The selection, or else the character before (-1) or after (1) the caret.
    void Erase(int direction);

private:
    std::u32string m_characters;
    int m_caret = 0;
    int m_anchor = 0;
};

}  // namespace engine
