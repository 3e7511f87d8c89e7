#pragma once

#include "engine/core/DateTime.h"
#include "engine/platform/Bytes.h"
#include "foundation/Prelude.h"

namespace PostTool {

/// An order to the cloud-save server, or to the login server. What is not set is sent as null.
struct SeverOrder {
    enum class Type : uint8_t {
        Check = 0,
        Move = 1,
        Login = 2,
        OnlineCheck = 3,
        Upload = 4,
        RedeemCode = 5,
        Register = 9
    };

    /// In ASCII: other characters are dropped.
    std::string ToJson() const;

    Type OrderType = Type::Check;
    std::optional<std::string> Token;  // the open id
    std::optional<std::string> PassWord;
    std::optional<std::string> MacSting;  // names the device
    int64_t coin = 0;
    int64_t gem = 0;
    std::optional<Bytes> GameData;
    int64_t lastLoginTime = 0;
    std::string userName;
    int verNum = 2;
};

/// One of the saves that the server lists. The game has no use for them.
struct SaveInfo {
    DateTime saveTime;
    int64_t gem = 0;
    int64_t coin = 0;
    uint8_t newType = 0;
    int checkTimes = 0;
};

/// The server's reply to an order.
struct OrderRequest {
    /// Throws for a text that is no such reply.
    static OrderRequest FromJson(std::string_view text);

    std::string request;  // after a login, its time
    int recode = 0;
    int result = 0;
    std::string userName;
    std::string MD5;  // of `stream`
    std::vector<SaveInfo> datas;
    Bytes stream;  // the server's save file
};

}  // namespace PostTool
