#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

/// One of the four packs of the random shark offer: a shark's picture, its information button, and a buy button that
/// gives way to a "bought" mark once the shark is the player's.
class NewRandomSharkCell : public Component {
public:
    static constexpr const char* imageList[] = {"megalodon", "alien", "snappy", "xeno"};
    static constexpr SharkType sharkTypeList[] = {SharkType::megalodon, SharkType::alien, SharkType::mosasaur,
                                                  SharkType::xeno};
    static constexpr const char* giftPackList[] = {
        "com.morvane.gulpychinesesimplified.New201811023", "com.morvane.gulpychinesesimplified.New201811024",
        "com.morvane.gulpychinesesimplified.New201811025", "com.morvane.gulpychinesesimplified.New201811026"};

    static std::string PicturePath(int index) { return std::string("StelwinFile/Texture/") + imageList[index]; }

    /// Finds its parts and shows whether its pack is still for sale. `callback` runs after a buy tap.
    void Init(Action<> callback);
    void onBuyBtnClick();
    void onTipsBtnClick();

    int32_t index = 0;
    Handle<Button> tipsButton;
    Handle<Button> buyButton;
    Handle<Image> hasShark;
    Action<> _callBack;

    REGISTERED(NewRandomSharkCell, Component);
};
