/*
 * Rewrites link markers in a label into rich text tags and passes clicks on them to a subclass.
 * LinkId decides what is embedded in the tag, and the same string comes back through LinkAt to
 * OnLinkClicked.
 */
#include "ui/widgets/RichTextLinks.h"

#include "app/config/LegalSite.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/ui/Label.h"

REGISTER(RichTextLinks) {}
REGISTER(RichTextLinkOnClick) {}
REGISTER(RichTextOpenLink) {}

RichTextLinks::RichTextLinks() {
    const std::string site = kLegalSite.Text();
    mURLS = {{"privacyPolicy", site + "/privacypolicy"},
             {"legalDocs", site},
             {"marketing", site + "/cookies"},
             {"partners", site + "/cookies"},
             {"terms", site + "/termsofuse"},
             {"eula", site + "/eula"}};
}

void RichTextLinks::Start() {
    // Only one of the two handles is set, and that choice later decides which tags are written and
    // whether clicks count.
    if (const auto label = GetComponent<Label>()) (label->IsRichText() ? tmpText : uiText) = label;
    UpdateTextLinks();
}

void RichTextLinks::UpdateTextLinks() {
    const Handle<Label> label = tmpText ? tmpText : uiText;
    if (!label) return;
    std::string text = label->GetText();
    for (const auto& [key, address] : mURLS) {
        const std::string opening =
            tmpText ? "<link=\"" + LinkId(key, address) + "\"><u><color=#FFFF00>" : "<color=yellow>";
        text = Text::Replace(text, "<LINK " + key + ">", opening);
    }
    // Closing tags run in the reverse order of the opening ones. The markers are used up, so
    // another call changes nothing until the label gets new marked text.
    label->SetText(Text::Replace(text, "</LINK>", tmpText ? "</color></u></link>" : "</color>"));
    label->SetRichText(true);  // a plain label would show the colour tags as they are written
}

void RichTextLinks::OnPointerClick(const PointerEvent& event) {
    if (!tmpText) return;
    // A click beside the links yields no id and is ignored.
    if (const std::optional<std::string> id = tmpText->LinkAt(event.position)) OnLinkClicked(*id);
}

void RichTextOpenLink::OnLinkClicked(const std::string& address) { Browser::Open(address); }
