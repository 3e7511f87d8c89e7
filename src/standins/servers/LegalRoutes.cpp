/*
 * Builds a small site of legal texts once, as finished HTML strings that the handlers only hand
 * out. Each text takes two ways: PageOf turns it into its own page, and TitleOf takes its first
 * line for the list of links on the index. The index can be built only after the last text is
 * added, because it copies the titles gathered so far.
 */
#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "standins/servers/Routes.h"

namespace standins {
namespace {

using namespace engine;

constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr int kNoSuchPage = 404;
constexpr const char* kCookiesText =
    "Cookie 政策\n\n"
    "这里是本机的替身页面。Gulpy 不使用 Cookie，也不把您的数据交给任何合作方。\n"
    "游戏的记录只保存在这台电脑上的数据文件夹里。";

struct LegalPage {
    const char* path;
    const char* folder;  // of the game's packaged text
};

constexpr LegalPage kPages[] = {{"eula", "EULA"}, {"termsofuse", "TermsOfUse"}, {"privacypolicy", "PrivacyPolicy"}};

std::string Escaped(std::string_view text) {
    // The ampersand goes first. Replaced last, it would hit the entities just made, and "<" would
    // end up as "&amp;lt;".
    return Text::Replace(Text::Replace(Text::Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

/// The first line is the title, and every further line that is not empty a paragraph.
std::string PageOf(std::string_view text) {
    const std::vector<std::string> lines = Text::Split(Text::Replace(text, "\r", ""), '\n');
    const std::string title = Escaped(lines.empty() ? "" : Text::Trim(lines[0]));
    std::string html = fmt::format("<!doctype html><meta charset=\"utf-8\"><title>{0}</title><h1>{0}</h1>", title);
    for (size_t line = 1; line < lines.size(); ++line) {
        // A line of blanks alone makes no paragraph, but a line that is kept goes in untrimmed.
        if (!Text::Trim(lines[line]).empty()) html += "<p>" + Escaped(lines[line]) + "</p>";
    }
    return html;
}

std::string PackagedText(const char* folder) {
    // A text that does not load becomes an empty string, so its route still exists, with an empty
    // heading.
    const Ref<TextAsset> text = Resources::Load<TextAsset>(fmt::format("Languages/{}/Simplified Chinese", folder));
    return text ? text->text : std::string();
}

std::string Index(const std::vector<std::pair<std::string, std::string>>& titles) {
    std::string html = "<!doctype html><meta charset=\"utf-8\"><title>法律文件</title><h1>法律文件</h1><ul>";
    // The titles arrive already escaped from TitleOf; escaping them again here would show the
    // entities to the reader.
    for (const auto& [path, title] : titles) html += fmt::format("<li><a href=\"/{}\">{}</a></li>", path, title);
    return html + "</ul>";
}

std::string TitleOf(std::string_view text) {
    const std::vector<std::string> lines = Text::Split(text, '\n');
    return Escaped(lines.empty() ? "" : Text::Trim(lines[0]));
}

}  // namespace

// The texts are read here, on the main thread, and not by the server's threads.
std::vector<Route> LegalRoutes() {
    std::vector<Route> routes;
    std::vector<std::pair<std::string, std::string>> titles;
    const auto add = [&](std::string path, const std::string& text) {
        // The path is copied into the titles before the next statement moves it away; in the other
        // order the index could link to an empty path.
        titles.emplace_back(path, TitleOf(text));
        routes.push_back({.path = std::move(path),
                          .answer = [page = PageOf(text)](const Request&) { return page; },
                          .contentType = kHtml});
    };
    for (const LegalPage& page : kPages) add(page.path, PackagedText(page.folder));
    add("cookies", kCookiesText);
    // Last, since every path begins with it.
    routes.push_back({.path = "", .reply = [index = Index(titles)](const Request& request) {
                          // The empty path also catches requests that no other route took, so only
                          // "/" itself gets the index and the rest get a 404.
                          if (request.path != "/")
                              return Reply{.status = kNoSuchPage, .body = "", .contentType = kHtml};
                          return Reply{.body = index, .contentType = kHtml};
                      }});
    return routes;
}

}  // namespace standins
