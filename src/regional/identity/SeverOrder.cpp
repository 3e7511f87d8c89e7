/*
 * Converts between the cloud-save structures and their JSON text. ToJson writes an order with its
 * save data as Base64, and FromJson reads a reply, decoding its stream and passing each listed
 * save to ReadSaveInfo.
 */
#include "regional/identity/SeverOrder.h"

#include "engine/core/Json.h"
#include "engine/platform/Encoding.h"

namespace PostTool {
namespace {

SaveInfo ReadSaveInfo(const Value& info) {
    // A time that cannot be parsed becomes a default DateTime, so one bad entry does not reject
    // the whole reply.
    return {.saveTime = DateTime::TryParse(info["saveTime"].ToString()).value_or(DateTime()),
            .gem = info["gem"].ToInt64(),
            .coin = info["coin"].ToInt64(),
            .newType = static_cast<uint8_t>(info["newType"].ToInt()),
            .checkTimes = info["checkTimes"].ToInt()};
}

}  // namespace

std::string SeverOrder::ToJson() const {
    // The order type travels as its number, so Upload is sent as 4; renumbering the enum changes
    // the message.
    std::string text = Json::Write(ValueMap{{"OrderType", static_cast<int>(OrderType)},
                                            {"Token", Token},
                                            {"PassWord", PassWord},
                                            {"MacSting", MacSting},
                                            {"coin", coin},
                                            {"gem", gem},
                                            {"GameData", GameData ? Value(Encoding::ToBase64(*GameData)) : Value()},
                                            {"lastLoginTime", lastLoginTime},
                                            {"userName", userName},
                                            {"verNum", verNum}});
    // Every byte of a non-ASCII UTF-8 character is above 0x7F, so such a character vanishes whole,
    // while the JSON punctuation and the Base64 data stay intact. The parameter must be unsigned:
    // as a signed char no byte would exceed 0x7F.
    std::erase_if(text, [](unsigned char byte) { return byte > 0x7F; });
    return text;
}

OrderRequest OrderRequest::FromJson(std::string_view text) {
    const Value json = Json::Parse(text);
    if (!json.IsMap()) throw FormatError("The reply is not an object");
    OrderRequest reply{.request = json["request"].ToString(),
                       .recode = json["recode"].ToInt(),
                       .result = json["result"].ToInt(),
                       .userName = json["userName"].ToString(),
                       .MD5 = json["MD5"].ToString(),
                       .stream = Encoding::FromBase64(json["stream"].ToString())};
    // When `datas` is not a list, the reply simply has no saves.
    if (json["datas"].IsList()) {
        for (const Value& info : json["datas"].AsList()) reply.datas.push_back(ReadSaveInfo(info));
    }
    return reply;
}

}  // namespace PostTool
