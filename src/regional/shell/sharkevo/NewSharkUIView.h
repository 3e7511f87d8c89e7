#pragma once

#include "regional/shell/popups/StelwinUIPopup.h"
#include "regional/shell/widgets/UIBinding.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Texture;
}  // namespace engine

/// The parts of the new-shark tip's template.
class NewShark : public QRV::UIBinding {
public:
    NewShark() : UIBinding("NewShark") {}

    Handle<Image> bg1;
    Handle<RawImage> bg_raw;
    Handle<RawImage> pic_raw;  // the campaign's shark
    Handle<Button> go_btn;
    Handle<Image> go_btnImg;
    Handle<Button> back_btn;
    Handle<Image> back_btnImg;

    REGISTERED(NewShark, UIBinding);
};

/// Shows the campaign's shark, and takes the carousel to the shark that leads to it.
class NewSharkUIView : public StelwinUIPopup {
public:
    void onCloseBtnClick();
    void onGoToBtnClick();
    bool noAffectedOther() const override { return true; }
    /// Its background and the campaign's shark.
    static std::vector<std::string> PicturePaths();
    /// The copies of the shark's picture that its popup, `popup` read, draws.
    static std::vector<Ref<Texture>> CopiesShown(const SceneThing& popup);

    Handle<NewShark> componentObj;

private:
    void Awake() override;
    Handle<Button> BackKeyButton() const override { return componentObj->back_btn; }

    REGISTERED(NewSharkUIView, StelwinUIPopup);
};
