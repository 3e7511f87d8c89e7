/*
 * Fetches news entries from one of two servers and hands them to the caller's callback. With the
 * newer server, a single JSON reply is sorted into three caches, one for each kind, and later
 * requests are answered from them. Only one such request runs at a time, guarded by a flag, and
 * callers arriving meanwhile poll until it clears. The older server has a separate RSS feed for
 * each kind, fetched anew on every request and never cached. While news is not enabled, a request
 * is answered at once with an empty list.
 */
#include "offers/news/MorvaneNewsManager.h"

#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/config/NestedDictionary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "services/platform/CountryLocator.h"
#include "services/server/HTTPRequest.h"
#include "services/server/MorvServicesRequests.h"

namespace {

const Setting kOldNewsUrl{"publisher.oldNewsUrl", "http://127.0.0.1"};

constexpr int kNewServerTimeout = 12;      // seconds
constexpr int kOldServerTimeout = 15;      // seconds
constexpr float kRequestPollInterval = 2;  // seconds
constexpr int kHttpOk = 200;
constexpr std::string_view kEntryDateFormat = "yyyy-MM-dd HH:mm";
constexpr std::string_view kNewServerWarning = "Error downloading NEWS Feed.  Do you have internet? Error Msg: ";
constexpr std::string_view kOldServerWarning = "Error loading news Feed.  Do you have internet? Error Msg: ";

/// The reason a reply is unusable, or nothing for a reply of status 200.
std::optional<std::string> FailureOf(const Ref<HTTPResponse>& response) {
    // This test comes first because the ones below dereference the response.
    if (!response) return "response is null";
    if (response->IsNetworkError() || response->GetResponseCode() != kHttpOk) {
        // A 404 without a description gives "status 404".
        return response->GetErrorDescription().empty() ? Concat("status ", response->GetResponseCode())
                                                       : response->GetErrorDescription();
    }
    return std::nullopt;
}

/// One entry of the older feed: the item's dates and the object under "obj." and the kind word.
NestedDictionary OldFeedEntry(std::string_view kind, const DateTime& published, const DateTime& expires,
                              const Value& object) {
    NestedDictionary entry;
    entry.Set("publicationDate", published.ToString(kEntryDateFormat, Culture::Invariant()));
    entry.Set("expirationDate", expires.ToString(kEntryDateFormat, Culture::Invariant()));
    // For the kind "Offer" the key is "obj.Offer".
    entry.Set(Concat("obj.", kind), object);
    return entry;
}

// Appends the entries of one feed item, all with the same dates. An item without JSON, or whose
// publication date is missing, empty or unreadable, adds nothing. A document such as {"a": [x, y],
// "b": {}} gives three entries: x, y and the object under "b". The names "a" and "b" are not kept.
void ReadOldFeedItem(std::string_view kind, const Xml::Element& item, MorvaneNewsManager::Entries& entries) {
    const Xml::Element* json = item.Child("json");
    const Xml::Element* pubDate = item.Child("pubDate");
    if (!json || !pubDate || pubDate->text.empty()) return;
    const std::optional<DateTime> published = DateTime::TryParse(pubDate->text);
    if (!published) return;
    // Without an expiration date, the entry expires at the moment it is published.
    DateTime expires = *published;
    if (const Xml::Element* expiration = item.Child("expirationDate"); expiration && !expiration->text.empty()) {
        // A date that is present but unreadable becomes the earliest possible one, unlike a
        // missing date.
        expires = DateTime::TryParse(expiration->text).value_or(DateTime::MinValue());
    }
    try {
        const Value document = Json::Parse(json->text);
        for (const auto& [name, value] : document.AsMap()) {
            if (value.IsList()) {
                for (const Value& object : value.AsList())
                    entries.push_back(OldFeedEntry(kind, *published, expires, object));
            } else if (value.IsMap()) {
                entries.push_back(OldFeedEntry(kind, *published, expires, value));
            } else {
                Log::Warning(Concat("Json is incorrect cannot case to 'list' or 'dictionary'", name));
            }
        }
    } catch (const std::exception& error) {
        // The exception stops here, so ParseXML still goes on to the next item, and entries
        // already added stay.
        Log::Error(error.what());
    }
}

}  // namespace

void MorvaneNewsManager::EnableNews(bool useOldServer) {
    mEnabled = true;
    mUseOldServer = useOldServer;
}

void MorvaneNewsManager::RequestNewsOffers(NewsReceiver callback) {
    // The kind names the feed on the older server, while the cache member is used only with the
    // newer one.
    RequestNewsJob("Offer", &MorvaneNewsManager::mCachedNewsOffers, std::move(callback));
}

void MorvaneNewsManager::RequestNewsDiscounts(NewsReceiver callback) {
    // The older server has no feed for discounts; the empty kind makes RequestNewsJob answer with
    // an empty list there.
    RequestNewsJob("", &MorvaneNewsManager::mCachedNewsDiscounts, std::move(callback));
}

void MorvaneNewsManager::RequestNewsInterstitials(NewsReceiver callback) {
    RequestNewsJob("Interstitial", &MorvaneNewsManager::mCachedNewsInterstitials, std::move(callback));
}

void MorvaneNewsManager::RequestNewsJob(std::string kind, Cache cache, NewsReceiver callback) {
    ZQ::News.Log(Format("Requesting news of type {0}. Using new server: {1}", kind, !mUseOldServer));
    if (!mEnabled) return callback(Entries{});
    if (mUseOldServer) {
        if (kind.empty()) return callback(Entries{});
        return RequestNewsInOldServer(std::move(kind), std::move(callback));
    }
    // An empty cache looks the same as one never filled, so a kind the server had nothing for is
    // requested again.
    if (!(this->*cache).empty()) return callback(this->*cache);
    // The running request fills the caches of all kinds, so a caller waits for it even if it was
    // started for another kind.
    if (mNewsRequestIsBeingDone) {
        CoroutineUtils::StartCoroutine("MorvaneNewsManager.WaitForRequest", WaitForRequest(cache, std::move(callback)));
        return;
    }
    // Set before the first asynchronous step, so the flag also covers the wait for the session and
    // the country lookup.
    mNewsRequestIsBeingDone = true;
    // Every path of the request has to end in this call; otherwise the flag stays set and the
    // waiting coroutines never finish.
    const auto done = [this, cache, callback = std::move(callback)] {
        // Cleared before the callback, so that a new request made from inside it is not sent to
        // wait for this one.
        mNewsRequestIsBeingDone = false;
        callback(this->*cache);
    };
    const Ref<OvrixManager> telemetry = TarvoAnalyticsOvrix::m_ovrixManager;
    // With no telemetry manager there is no session to wait for, and the request starts at once.
    if (!telemetry) return RequestNews({this, done});
    CoroutineUtils::StartCoroutine(
        "OvrixManager.WaitUntilSessionIsCreated",
        telemetry->WaitUntilSessionIsCreated({this, [this, done] { RequestNews({this, done}); }}));
}

Routine MorvaneNewsManager::WaitForRequest(Cache cache, NewsReceiver callback) {
    // The flag is checked only after each pause, so a request that finishes 3 seconds into the
    // wait is noticed at 4. The caller then gets whatever the cache holds, which is an empty list
    // if the request failed.
    do {
        co_await Seconds(kRequestPollInterval);
    } while (mNewsRequestIsBeingDone);
    callback(this->*cache);
}

void MorvaneNewsManager::RequestNews(Action<> done) {
    // Whether a country was found is ignored: the request goes out either way with the string
    // received.
    CountryLocator::Instance()->FindCountry(false, {this, [this, done](bool /*found*/, std::string country) {
                                                        SendNewsRequest(std::move(country), done);
                                                    }});
}

void MorvaneNewsManager::SendNewsRequest(std::string country, Action<> done) {
    using namespace Tarvo::MorvServices;
    HTTPRequest::GET(MorvServicesRequests::BuildUrl("news"), MorvServicesRequests::GenerateHeaders(country),
                     kNewServerTimeout, {this, [this, done](Ref<HTTPResponse> response) {
                                             // The caches have to be filled before done runs,
                                             // because done passes one of them to the caller. It
                                             // runs after a failed reply too, which releases the
                                             // flag.
                                             OnNews(response);
                                             done();
                                         }});
}

// Sorts the reply's "news" list into the caches. An unusable reply leaves them as they were, so
// the caller sees no error, only the cache's present content.
void MorvaneNewsManager::OnNews(const Ref<HTTPResponse>& response) {
    if (const std::optional<std::string> failure = FailureOf(response)) {
        return Log::Warning(Concat(kNewServerWarning, *failure));
    }
    const std::optional<std::string>& body = response->GetDataAsText();
    if (!body || body->empty()) return;
    const std::optional<Value> answer = Json::TryParse(*body);
    if (!answer || !answer->IsMap()) return;
    const auto news = answer->AsMap().find("news");
    if (news == answer->AsMap().end() || !news->second.IsList()) return;
    for (const Value& element : news->second.AsList()) {
        if (!element.IsMap()) continue;  // a stray element is passed over; the rest still count
        const auto type = element.AsMap().find("type");
        // An element without a type gets the empty kind, which matches no cache, so it is dropped
        // like one of an unknown kind.
        const std::string kind = type == element.AsMap().end() ? "" : type->second.ToString();
        if (kind == "offers") mCachedNewsOffers.emplace_back(element);
        if (kind == "discounts") mCachedNewsDiscounts.emplace_back(element);
        if (kind == "interstitials") mCachedNewsInterstitials.emplace_back(element);
    }
}

void MorvaneNewsManager::RequestNewsInOldServer(std::string kind, NewsReceiver callback) {
    // Only the address uses "Promotion"; the entries are still built with the kind "Offer".
    const std::string feed = kind == "Offer" ? "Promotion" : kind;
    const std::string url = Concat(kOldNewsUrl.Text(), "/", "ingame/Gulpy/", "Mobile%20Android", "/en-GB/", feed);
    HTTPRequest::GET(url, {}, kOldServerTimeout,
                     {this, [kind, callback](Ref<HTTPResponse> response) {
                          if (const std::optional<std::string> failure = FailureOf(response)) {
                              Log::Warning(Concat(kOldServerWarning, *failure));
                              // Here a failure reaches the caller as no value, distinct from the
                              // empty list of a feed without usable items.
                              return callback(std::nullopt);
                          }
                          const std::optional<std::string>& body = response->GetDataAsText();
                          if (!body || body->empty()) return callback(std::nullopt);
                          callback(ParseXML(kind, *body));
                      }});
}

// Returns no value if the root is not "rss" or has no channel. Otherwise it returns the entries in
// feed order, possibly none.
std::optional<MorvaneNewsManager::Entries> MorvaneNewsManager::ParseXML(std::string_view kind, std::string_view text) {
    const std::optional<Xml::Element> rss = Xml::Parse(text);
    if (!rss || rss->name != "rss") {
        Log::Error("ParseXML 'rssNode' is null.");
        return std::nullopt;
    }
    const Xml::Element* channel = rss->Child("channel");
    if (!channel) {
        Log::Error("ParseXML 'channel' is null.");
        return std::nullopt;
    }
    Entries entries;
    for (const Xml::Element& item : channel->children) {
        // A channel also holds elements that describe the feed itself, such as its title, and
        // these are passed over.
        if (item.name == "item") ReadOldFeedItem(kind, item, entries);
    }
    return entries;
}
