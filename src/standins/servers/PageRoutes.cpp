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

std::vector<Route> PageRoutes() {
    return {Page("parents", "家长监护",
                 "在 settings.yaml 中把 operator.age 设为孩子的年龄。"
                 "未满 18 岁的玩家只能在周五、周末和节假日的 20:00 至 21:00 游玩。"),
            Page("record-filing", "备案查询", "Gulpy 只在这台电脑上运行，没有申请备案。"),
            Page("ZQE/DataDeletionRequest", "删除账号",
                 "删除账号的申请已经收到。这是本机的替身页面：账号和存档都只在这台电脑上，不会发往任何地方。")};
}

}  // namespace standins
