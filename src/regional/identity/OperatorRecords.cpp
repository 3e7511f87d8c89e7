/*
 * Turns the operator's answer to a payment into a record, writes records as one line of text, and
 * keeps the messages for gift-code failures.
 */
#include "regional/identity/OperatorRecords.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

namespace {

std::string TextOrNothing(const Value& value) { return value.IsString() ? value.AsString() : ""; }
// Keeps a missing text apart from an empty one: an order id sent as a number gives nothing, while
// "" gives a present but empty text.
std::optional<std::string> TextIfAny(const Value& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

}  // namespace

// The time is this device's clock when the record is made, not a time from the answer.
PurchaseCallbackData::PurchaseCallbackData(const Value& answer, const std::string& product)
    : statusCode(answer.At("statusCode").ToInt()),
      packageName(product),
      orderId(TextIfAny(answer.At("orderID"))),
      productId(product),
      customizID(TextOrNothing(answer.At("customizID"))),
      purchaseTime(DateTime::Now().Ticks()) {}

PurchaseCallbackData PurchaseCallbackData::createDefault(const std::string& product) {
    // Goes through the same constructor as a real answer, so the order id is present but empty.
    return {ValueMap{{"statusCode", 0}, {"orderID", ""}, {"customizID", product}}, product};
}

std::string UsernameCallbackData::ToString() const {
    return Format("status:{0}, reset:{1}, nick:{2}, phone:{3}, desc:{4}", status, reset, nickName, phone, desc);
}

std::string QGPayCallBack::ToString() const {
    return Concat("productIdentifier:", productIdentifier, " transactionId: ", transactionId,
                  " purchaseTime: ", purchaseTime, "#");
}

const std::map<std::string, std::string>& BrisakErrorCodeData::BrisakErrorCodeKeyValue() {
    // The keys are texts, not numbers. The map is const, so look codes up with find: operator[]
    // does not compile, and at throws on an unknown code.
    static const std::map<std::string, std::string> messages = {
        {"21185", "礼包码不得为空"},
        {"21186", "发货失败"},
        {"21187", "礼包码不存在或不可用"},
        {"21188", "礼包码已过期"},
        {"21189", "礼包码未领取"},
        {"21190", "礼包码已使用"},
        {"21191", "该用户已兑换过礼包码"},
        {"21192", "该设备已兑换过礼包码"},
        {"21193", "礼包活动暂停中"},
        {"21194", "礼包码已经用完"},
        {"21195", "网络异常"},
        {"21196", "服务内部错误"},
        {"21197", "传入的礼包码有错误"},
        {"21198", "传入的礼包ID有错误"},
        {"21199", "用户未登录"},
        {"21200", "兑换超过用户最大限制"},
    };
    return messages;
}
