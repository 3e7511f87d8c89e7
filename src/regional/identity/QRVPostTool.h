#pragma once

#include "regional/identity/SeverOrder.h"

/// The client of the cloud-save server. It logs the account in, takes the server's copy of the save, and only then
/// starts the game. Serious failures end in a popup whose one button quits.
namespace PostTool::QRVPostTool {

/// Gets null when no order was sent.
using OrderCallback = Action<const OrderRequest*>;
using FailCallback = Action<const std::string&>;

inline int64_t lastLoginTime = 0;  // the server's, by which it tells this login from a later one
inline bool isLogining = false;
inline bool isLogined = false;
inline bool isHasCloud = false;  // the login has run, so uploads are allowed

/// The way in, once the account is known not to be barred.
void CheckCloudSaveFun();
/// Asks whether another device has taken the account over.
void checkOnline();
void saveOnline(const std::optional<Bytes>& GameData);

void checkData(const std::string& token, const std::string& PassWord, OrderCallback cb, FailCallback failCallback);
void checkIsCloud(const std::string& token, OrderCallback cb);
void loginToServer();
/// Shows the text, and forgets the login.
void ejectTips(const std::string& text);
void sendLog(const std::string& log);
/// Moves a save into the cloud, and logs in.
void useLocalData(int64_t coin, int64_t gem, const Bytes& GameData);
void saveDone(const OrderRequest* response);

}  // namespace PostTool::QRVPostTool
