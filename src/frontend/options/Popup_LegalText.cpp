/*
 * Cuts a long text into pieces of eleven lines and gives each its own label, stacked under one
 * parent.
 */
#include "frontend/options/Popup_LegalText.h"

#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kLinesPerLabel = 11;

/// Takes one label's lines off the front of the text, and drops the line break that ends them.
std::string TakeChunk(std::string_view& text) {
    size_t end = text.find('\n');
    // Stops at the eleventh line break or at the end of the text: 25 lines come out as 11, 11 and
    // 3.
    for (int lines = 1; lines < kLinesPerLabel && end != text.npos; ++lines) end = text.find('\n', end + 1);
    std::string chunk(text.substr(0, end));
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    return chunk;
}

}  // namespace

REGISTER(Popup_LegalText) {
    FIELD(m_scrollLabel);
    FIELD(m_scrollBar);
}

void Popup_LegalText::SetScrollText(std::string_view text) {
    for (bool first = true; !text.empty(); first = false) {
        const Handle<Label> label =
            first ? m_scrollLabel : Instantiate(m_scrollLabel, m_scrollLabel->GetTransform()->Parent());
        label->SetText(TakeChunk(text));
        // The preferred height depends on the text, so it is read after SetText.
        RectTransform::Require(*label)->SetSize(kVertical, label->PreferredHeight());
    }
}
