#pragma once

#include "regional/identity/INativeImplementation.h"

/// A desktop twin of the operator's SDK, which says yes to nearly everything and answers inside the call. The game does
/// not run on it.
class NativeImplementation_Editor : public INativeImplementation {
public:
    static constexpr int kNotchHeight = 200;

    void DoPurchase(const std::optional<PurchaseData>& productData) override;
    void GiftExchange(const std::string& giftExchangeCode) override;
    void EditNickName(const std::string& name) override;
    void SubmitRankScore(const std::string& score, const std::string& level) override;
    void ShowVideoAD() override;
    void SpreadsInquire() override;
    void GetOrderInfo(const std::string& stratTime, const std::string& endTime) override;
    std::string GetPicFileName() override;
    std::string GetVersion() override;
    void ShowMessageBoxWithButtons_NOSHARESDK(const std::string& title, const std::string& message,
                                              const std::string& ok_button, const std::string& cancel_button,
                                              int msg_id) override;

    std::string GetChannelName() override { return "Vantor Editor"; }
    std::string getChannelID() override { return "3111640031116400"; }
    int GetMobileType() override { return -1; }
    int GetNotchPixelSize_height() override { return kNotchHeight; }
    std::optional<std::string> GetPicFileName(const std::string& /*fileName*/) { return std::nullopt; }
    bool ShowMoreGame() { return false; }

private:
    bool fake = true;  // on a channel that may not answer, whether the next payment is answered
};
