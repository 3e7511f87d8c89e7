#include "ui/framework/ShownAhead.h"

#include "app/localization/Localization.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"
#include "ui/framework/UILocalizePro.h"

namespace ShownAhead {

void ListGlyphs(const SceneThing& root, std::vector<Glyph>& glyphs) {
    for (const Handle<Label>& label : root.GetComponentsInChildren<Label>(Inactive::Include)) {
        const Handle<UILocalizePro> localized = label->GetComponent<UILocalizePro>();
        const bool keyed = localized && !localized->key.empty();
        label->ListGlyphsFor(keyed ? Localization::instance()->Get(localized->key) : label->GetText(), glyphs);
    }
}

std::vector<Ref<Texture>> Pictures(const SceneThing& root) {
    std::vector<Texture*> pictures;
    for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->ListNewPictures(pictures);
    }
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    return {pictures.begin(), pictures.end()};
}

Routine Prepare(std::vector<std::function<Handle<GameObject>()>> templates, std::vector<Ref<Texture>> pictures,
                std::function<bool()> wanted) {
    constexpr int kPicturesBegunAFrame = 1;
    for (const auto& read : templates) {
        if (!wanted()) co_return;
        if (const Handle<GameObject> source = read())
            std::ranges::copy(Pictures(*source), std::back_inserter(pictures));
        co_await NextFrame();
    }
    while (!pictures.empty() && wanted()) {
        pictures = Texture::PaintAhead(pictures, kPicturesBegunAFrame);
        co_await NextFrame();
    }
}

}  // namespace ShownAhead
