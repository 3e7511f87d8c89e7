#include <fmt/core.h>

#include <algorithm>

#include "standins/servers/Database.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

Route Page(std::string path, std::string_view title, std::string_view text) {
    const std::string html = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>{1}</p>", title, text);
    return {.path = std::move(path),
            .answer = [html](const Request&) { return html; },
            .contentType = "text/html; charset=utf-8"};
}

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr int kNotFound = 404;

/// A package name: letters, digits, dots and underscores, which a page may show as they are.
bool IsPackageName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

/// The app named by the segment after the route's own, if it is a package name.
std::string AppOf(const Request& request) {
    return request.segments.size() == 2 && IsPackageName(request.segments[1]) ? request.segments[1] : std::string();
}

Reply Html(std::string body, int status = 200) {
    return {.status = status, .body = std::move(body), .contentType = kHtml};
}

/// A store app's page of an app, plainly this machine's: its install button posts back here, and the app is installed.
Reply StorePage(Database& database, const Request& request) {
    const std::string app = AppOf(request);
    if (app.empty()) return Html("<!doctype html><title>找不到应用</title><h1>找不到应用</h1>", kNotFound);
    if (request.method == "POST") database.Run("INSERT OR IGNORE INTO installed_apps (app_id) VALUES (?)", {app});
    const bool installed = !database.Run("SELECT 1 FROM installed_apps WHERE app_id = ?", {app}).empty();
    const std::string store = IsPackageName(request.Param("store")) ? request.Param("store") : "";
    const std::string action =
        installed
            ? "<p><b>已安装。</b>回到游戏里就能看到。</p>"
            : "<form method=\"post\"><p><button type=\"submit\" name=\"install\" value=\"1\">安装</button></p></form>";
    return Html(
        fmt::format("<!doctype html><title>应用商店（本机替身）</title><h1>应用商店（本机替身）</h1>"
                    "<p>这是这台电脑上的替身商店{0}，不下载任何东西，也不收费。</p><h2>{1}</h2>{2}",
                    store.empty() ? "" : "，代替 " + store, app, action));
}

/// What an installed app shows when it is opened: the stand-in has no game behind it.
Reply AppPage(Database& database, const Request& request) {
    const std::string app = AppOf(request);
    const bool installed =
        !app.empty() && !database.Run("SELECT 1 FROM installed_apps WHERE app_id = ?", {app}).empty();
    if (!installed) return Html("<!doctype html><title>没有安装</title><h1>没有安装这个应用</h1>", kNotFound);
    return Html(
        fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1>"
                    "<p>这个应用已经装在这台电脑的替身商店里。这是它的替身页面，没有游戏在后面。</p>",
                    app));
}

}  // namespace

/// The player's survey: a plain form, which goes nowhere.
Route Survey() {
    static constexpr std::string_view kForm =
        "<!doctype html><title>玩家问卷</title><h1>玩家问卷</h1>"
        "<p>这是本机的替身问卷，答案不会发往任何地方。</p>"
        "<form><p>你最喜欢哪条鲨鱼？<br><input name=\"shark\"></p>"
        "<p>你会推荐这款游戏给朋友吗？<br><label><input type=\"radio\" name=\"recommend\" value=\"yes\"> 会</label> "
        "<label><input type=\"radio\" name=\"recommend\" value=\"no\"> 不会</label></p>"
        "<p><button type=\"submit\">提交</button></p></form>";
    return {.path = "jfe/form/survey",
            .answer = [](const Request&) { return std::string(kForm); },
            .contentType = "text/html; charset=utf-8"};
}

std::vector<Route> PageRoutes(Database& database) {
    return {Page("parents", "家长监护",
                 "在 settings.yaml 中把 operator.age 设为孩子的年龄。"
                 "未满 18 岁的玩家只能在周五、周末和节假日的 20:00 至 21:00 游玩。"),
            Page("record-filing", "备案查询", "Gulpy 只在这台电脑上运行，没有申请备案。"),
            Page("ZQE/DataDeletionRequest", "删除账号",
                 "删除账号的申请已经收到。这是本机的替身页面：账号和存档都只在这台电脑上，不会发往任何地方。"),
            Survey(),
            {.path = "store", .reply = [&database](const Request& request) { return StorePage(database, request); }},
            {.path = "apps", .reply = [&database](const Request& request) { return AppPage(database, request); }}};
}

}  // namespace standins
