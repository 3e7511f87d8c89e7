/*
 * Fixed replies without any state: lists and a feed that are empty but well formed, so that a
 * client can parse them as usual, and a 404 for pictures.
 */
#include "standins/servers/Routes.h"

namespace standins {
namespace {

// The "churn" key stays, with an empty list, so a reader that looks it up still finds an array.
constexpr const char* kNoChurn = R"({"recommendations":{"churn":[]}})";
constexpr const char* kNoNews = R"({"news":[]})";
constexpr const char* kEmptyFeed =
    R"(<?xml version="1.0" encoding="utf-8"?><rss version="2.0"><channel><title>news</title></channel></rss>)";
constexpr int kNotFound = 404;

}  // namespace

std::vector<Route> PublisherRoutes() {
    return {
        {.path = "recommendations",
         .answer = [](const Request&) { return std::string(kNoChurn); },
         .lastSegment = true},
        {.path = "news", .answer = [](const Request&) { return std::string(kNoNews); }, .lastSegment = true},
        {.path = "ingame",
         .answer = [](const Request&) { return std::string(kEmptyFeed); },
         .contentType = "application/rss+xml"},
        {.path = "pictures",
         .reply = [](const Request&) { return Reply{.status = kNotFound, .body = "no such picture"}; }},
    };
}

}  // namespace standins
