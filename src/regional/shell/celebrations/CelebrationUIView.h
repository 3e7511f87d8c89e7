#pragma once

#include <array>

#include "regional/shell/popups/StelwinUIPopup.h"

namespace engine {
class Button;
class Image;
class Label;
class RawImage;
class RectTransform;
class Texture;
}  // namespace engine

class CelebrationUIManager;
enum class SummerCelebrationTaskType : int;

/// The widgets of a celebration popup's template. In the names a marks the month track and b the week track, and the
/// digits number the stages.
class SummerCelebration : public Component {
public:
    Handle<RawImage> bg_raw;
    Handle<Image> awarda1_img, awarda2_img, awarda3_img, awardb1_img, awardb2_img, awardb3_img;  // glows
    Handle<RawImage> awardicona1_raw, awardicona2_raw, awardicona3_raw, awardiconb1_raw, awardiconb2_raw,
        awardiconb3_raw;
    Handle<Image> awarda11_img, awarda21_img, awarda31_img, awardb11_img, awardb21_img, awardb31_img;  // claimed
    Handle<Button> awardiconabtn1_btn, awardiconabtn2_btn, awardiconabtn3_btn, awardiconbbtn1_btn, awardiconbbtn2_btn,
        awardiconbbtn3_btn;
    Handle<Label> nodelaba1_lab, nodelab2_lab, nodelab3_lab, nodelabb1_lab, nodelabb2_lab, nodelabb3_lab;
    Handle<Label> laba1_lab, laba2_lab, laba3_lab, labb1_lab, labb2_lab, labb3_lab;
    // Per stage, the reached look and then the other.
    Handle<Image> nodea11_img, nodea12_img, nodea21_img, nodea22_img, nodea31_img, nodea32_img;
    Handle<Image> nodeb11_img, nodeb12_img, nodeb21_img, nodeb22_img, nodeb31_img, nodeb32_img;
    Handle<Image> barbga_img, barbgb_img;
    Handle<RectTransform> baracut, barbcut;
    Handle<Image> bara1_img, barb1_img;
    Handle<RectTransform> fishbga, fishbgb;
    Handle<Label> fishlaba_lab, fishlabb_lab;
    Handle<Label> tipslaba1_lab, tipslabb1_lab, tipslaba2_lab, tipslabb2_lab;
    Handle<RawImage> shark_raw;
    Handle<Button> tcbuy_btn;
    Handle<RawImage> tcbuyjg_raw;
    Handle<Button> titlemark_btn;
    Handle<Image> tcbg_img;
    Handle<Button> tcclose_btn;
    Handle<Label> tclab1_lab, tclab2_lab;
    Handle<Button> back_btn;

    REGISTERED(SummerCelebration, Component);
};

/// The national day's widgets: the summer's, and a discount picture beside the buy button.
class ZhongqiuCelebration : public SummerCelebration {
public:
    Handle<RawImage> exprice_raw;

    REGISTERED(ZhongqiuCelebration, SummerCelebration);
};

/// A celebration's popup: the month track above the week track, each with its three stages to claim, and the month
/// target for sale. Other popups stay in sight while it is open.
class CelebrationUIView : public StelwinUIPopup {
public:
    /// The large pictures that its popup shows of a celebration's current tasks, to paint before it opens: its
    /// background, the month target and the stages' rewards. None before the tasks have come.
    static std::vector<std::string> PicturePaths(const CelebrationUIManager& manager, const std::string& background);
    /// The copies of its background that its popup, `popup` read, draws as it grows in and at rest.
    static std::vector<Ref<Texture>> CopiesShown(const SceneThing& popup, const std::string& background);

    bool noAffectedOther() const override { return true; }

    void OnBack();
    void OnBuy();
    void OnTips();
    void OnTipsClose();
    void OnClaimMonth1();
    void OnClaimMonth2();
    void OnClaimMonth3();
    void OnClaimWeek1();
    void OnClaimWeek2();
    void OnClaimWeek3();

    Handle<SummerCelebration> holder;
    float monthBarWidth = 0;
    float weekBarWidth = 0;
    int64_t monthCatalogueNum1 = 0, monthCatalogueNum2 = 0, monthCatalogueNum3 = 0;
    int64_t weekCatalogueNum1 = 0, weekCatalogueNum2 = 0, weekCatalogueNum3 = 0;

protected:
    virtual CelebrationUIManager& Manager() const = 0;
    virtual const char* BackgroundPicture() const = 0;
    /// Loads the price pictures of the month target's pack.
    virtual void ShowPrices() {}
    /// Whether the buy button's price picture is the pack's own, else the fixed one loaded with the widgets.
    virtual bool PricedByPack() const { return false; }
    /// Shows or hides the buy button with what goes with it.
    virtual void ShowBuyButton(bool shown);

    void Awake() override;
    /// The back key closes it while it is the regional popup on top.
    void Update() override;

private:
    struct Stage {
        Handle<Image> glow;
        Handle<RawImage> icon;
        Handle<Image> claimed;
        Handle<Button> claim;
        Handle<Label> name;
        Handle<Label> need;
        Handle<Image> reached;
        Handle<Image> notReached;
    };
    struct Track {
        std::array<Stage, 3> stages;
        Handle<Image> barBg;
        Handle<RectTransform> cut;
        Handle<Image> fill;
        Handle<RectTransform> marker;
        Handle<Label> count;
        Handle<Label> description;
        Handle<Label> endTime;
    };

    Track MonthTrack() const;
    Track WeekTrack() const;
    std::array<Action<>, 3> ClaimActions(SummerCelebrationTaskType taskType);
    void SetUpWidgets();
    void FillTrack(SummerCelebrationTaskType taskType);
    void ShowProgress(const Track& track, int64_t progress, const std::array<int64_t, 3>& thresholds);
    void ShowClaimed(SummerCelebrationTaskType taskType);
    void Claim(SummerCelebrationTaskType taskType, int stage);
    void SetBar(const Track& track, double fraction);
    void DetachActions();

    REGISTERED(CelebrationUIView, StelwinUIPopup);
};

class SummerCelebrationUIView : public CelebrationUIView {
public:
    static constexpr const char* kBackground = "StelwinFile/Texture/MidAutumn";

protected:
    CelebrationUIManager& Manager() const override;
    const char* BackgroundPicture() const override { return kBackground; }

    REGISTERED(SummerCelebrationUIView, CelebrationUIView);
};

class ZhongqiuCelebrationUIView : public CelebrationUIView {
public:
    static constexpr const char* kBackground = "StelwinFile/Texture/NationalDay";

protected:
    CelebrationUIManager& Manager() const override;
    const char* BackgroundPicture() const override { return kBackground; }
    void ShowPrices() override;
    bool PricedByPack() const override { return true; }
    void ShowBuyButton(bool shown) override;

    REGISTERED(ZhongqiuCelebrationUIView, CelebrationUIView);
};
