#pragma once

#include "foundation/Prelude.h"
#include "regional/shell/widgets/GemReel.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
enum class SharkType : int;

namespace QRV {

class QRVRandomPack;
class QRVShowSharkInfo;

/// The weekend offer's popup: it sells the block's pack, rolls its gems on a reel and pays them. Nothing opens it yet.
class QRVPopupRandomPack : public Component {
public:
    static constexpr int PercentDenominator = 250;
    static constexpr int wideGachaGemsItem = GemReel::wideGachaGemsItem;
    static constexpr int wideGachaGemsItemAmount = GemReel::wideGachaGemsItemAmount;
    static constexpr int moveSpeed = static_cast<int>(GemReel::moveSpeed);

    void showPackContent(const Handle<QRVRandomPack>& button);
    void showClaimGems(const Handle<QRVRandomPack>& button);
    void checkGachaGems(const Handle<GameObject>& clicked);
    void checkBuyPack();
    void checkClaimGems();
    void claimGemsClick(const Handle<GameObject>& /*clicked*/) {}

    Handle<Label> noProducts;
    Handle<GameObject> content;
    Handle<GameObject> packContent;
    Handle<GameObject> gachaGems;  // the reel and its button
    Handle<GameObject> claimGems;
    Handle<Label> gemsAmount;
    Handle<Label> price;
    Handle<Label> priceOriginal;
    Handle<Label> description;
    Handle<Label> donatePercent;
    Handle<Transform> gachaGemsRoot;  // moves; its first child is the row that the others copy
    Handle<QRVShowSharkInfo> sharkInfoButton;
    Handle<Image> sharkSprite;
    Handle<Label> sharkName;

private:
    void Update() override;
    void updateGachaGems();
    Routine EndTheDrawSoon();
    void closeAccepted();

    Handle<QRVRandomPack> randomPack;
    int32_t moveDirection = -1;
    std::vector<int32_t> allGemsItems;
    int32_t gachaGemsRootY = 0;
    bool isGachaing = false;
    SharkType sharkType{};

    REGISTERED(QRVPopupRandomPack, Component);
};

}  // namespace QRV
