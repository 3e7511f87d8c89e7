/*
 * Works out what a popup will draw before it is shown, so that its glyphs and textures can be
 * ready in time. The listing functions walk the components below a root, inactive ones included,
 * and collect characters, pictures or the scaled copies of one picture. `Prepare` is a coroutine
 * that reads templates one per frame, gathers their pictures and has them painted over the
 * following frames for as long as they are wanted.
 */
#include "ui/framework/ShownAhead.h"

#include "app/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/SelectableEffects.h"
#include "engine/ui/layout/CoverParent.h"
#include "engine/ui/layout/FitInParent.h"
#include "engine/ui/text/Font.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UILocalizePro.h"

namespace ShownAhead {

void ListGlyphs(const SceneThing& root, std::vector<Glyph>& glyphs) {
    for (const Handle<Label>& label : root.GetComponentsInChildren<Label>(Inactive::Include)) {
        const Handle<UILocalizePro> localized = label->GetComponent<UILocalizePro>();
        // A label with a key is listed with its localized text, because the text stored in the
        // template is not what the player will read.
        const bool keyed = localized && !localized->key.empty();
        label->ListGlyphsFor(keyed ? Localization::instance()->Get(localized->key) : label->GetText(), glyphs);
    }
}

std::vector<Ref<Texture>> Pictures(const SceneThing& root) {
    std::vector<Texture*> pictures;
    for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->ListNewPictures(pictures);
    }
    // Graphics often share a texture. Sorting by address only brings equal pointers together for
    // `unique`; the resulting order has no meaning.
    std::ranges::sort(pictures);
    pictures.erase(std::ranges::unique(pictures).begin(), pictures.end());
    return {pictures.begin(), pictures.end()};
}

std::vector<Ref<Texture>> UnavailablePictures(const SceneThing& root) {
    std::vector<Ref<Texture>> pictures;
    for (const Handle<SelectableEffects>& effects :
         root.GetComponentsInChildren<SelectableEffects>(Inactive::Include)) {
        const Ref<Sprite>& sprite = effects->UnavailableSprite();
        if (sprite && sprite->texture && std::ranges::find(pictures, sprite->texture) == pictures.end()) {
            pictures.push_back(sprite->texture);
        }
    }
    return pictures;
}

// The scales that the growing in passes through are sampled finely enough that none of the density steps between them
// is missed: a step is a fourth of a doubling.
std::vector<Ref<Texture>> CopiesShown(const Ref<Texture>& picture, Vector2 size, const SceneThing& popup,
                                      bool backdrop) {
    constexpr int kScalesSampled = 16;
    const Handle<GUIRoot> root = GUIRoot::Instance();
    const Handle<Canvas> screens = root ? root->GetComponentInChildren<Canvas>() : nullptr;
    if (!picture || !screens) return {};
    float fitted = 1;
    for (const Handle<FitInParent>& fit : popup.GetComponentsInChildren<FitInParent>(Inactive::Include)) {
        // The factors multiply: two fits of 0.8 and 0.5 draw the picture at 0.4 of its size.
        fitted *= fit->ScaleWithin(screens->GetRectTransform()->Size());
    }
    // The screen is divided by `fitted` because the popup's shrinking applies to the backdrop too.
    // At 0.5, a screen 1000 wide needs a backdrop of 2000 in the popup's own units.
    const float covering = backdrop ? CoverParent::ScaleToCover(size, screens->GetRectTransform()->Size() / fitted) : 1;
    float least = 1;
    for (const Handle<TweenAnimation>& tween : popup.GetComponentsInChildren<TweenAnimation>(Inactive::Include)) {
        // The smaller axis counts, and starting scales above 1 are ignored. Without a scaling
        // tween `least` stays 1 and all samples are equal.
        if (const std::optional<Vector3> from = tween->ScaleFrom()) least = std::min({least, from->x, from->y});
    }
    std::vector<Ref<Texture>> copies;
    for (int sample = 0; sample <= kScalesSampled; ++sample) {
        // From a `least` of 0.2, sample 0 gives 0.2, sample 8 gives 0.6 and sample 16 the full
        // size.
        const float scale = least + (1 - least) * float(sample) / kScalesSampled;
        const Ref<Texture> copy =
            RawImage::PictureShown(picture, size, screens->ScaleFactor() * fitted * covering * scale);
        // Neighbouring scales can share a copy, and the picture itself can be the answer; neither
        // is listed again.
        if (copy != picture && std::ranges::find(copies, copy) == copies.end()) copies.push_back(copy);
    }
    return copies;
}

// The parameters are taken by value because the coroutine lives on after its caller has returned,
// when references could dangle.
Routine Prepare(std::vector<std::function<Handle<GameObject>()>> templates, std::vector<Ref<Texture>> pictures,
                std::function<bool()> wanted, std::function<std::vector<Ref<Texture>>()> onceRead) {
    constexpr int kPicturesBegunAFrame = 1;
    for (const auto& read : templates) {
        if (!wanted()) co_return;
        if (const Handle<GameObject> source = read())
            std::ranges::copy(Pictures(*source), std::back_inserter(pictures));
        co_await NextFrame();
    }
    // This waits until the templates have been read, so that it can build on them.
    if (onceRead && wanted()) std::ranges::copy(onceRead(), std::back_inserter(pictures));
    while (!pictures.empty() && wanted()) {
        // The returned list replaces the old one, and the loop ends when it is empty or the popup
        // is no longer wanted.
        pictures = Texture::PaintAhead(pictures, kPicturesBegunAFrame);
        co_await NextFrame();
    }
}

}  // namespace ShownAhead
