#include <fmt/core.h>

#include "standins/servers/Routes.h"

namespace standins {
namespace {

Route Page(std::string path, std::string_view title, std::string_view text) {
    const std::string html = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1><p>{1}</p>", title, text);
    return {.path = std::move(path),
            .answer = [html](const Request&) { return html; },
            .contentType = "text/html; charset=utf-8"};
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

std::vector<Route> PageRoutes() {
    return {Page("parents", "家长监护",
                 "在 settings.yaml 中把 operator.age 设为孩子的年龄。"
                 "未满 18 岁的玩家只能在周五、周末和节假日的 20:00 至 21:00 游玩。"),
            Page("record-filing", "备案查询", "Gulpy 只在这台电脑上运行，没有申请备案。"),
            Page("ZQE/DataDeletionRequest", "删除账号",
                 "删除账号的申请已经收到。这是本机的替身页面：账号和存档都只在这台电脑上，不会发往任何地方。"),
            Survey()};
}

}  // namespace standins
