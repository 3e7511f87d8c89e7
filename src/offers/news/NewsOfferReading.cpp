/*
 * Turns the JSON of a news entry into offer records and stores the accepted ones in
 * m_currentOffers under their sku. ReadOffer seeds a record with the entry's dates and hands it to
 * NewsOfferFields::Read, which the news promotions use as well; a Flavour carries what differs
 * between the two. Read runs its helpers in an order that matters: dates before duration, store
 * product before prices. An offer drops out either by a helper's false, which ends it quietly, or
 * by an exception, which ParseJson logs. Availability is worked out after Read has filled the
 * record.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/config/ABTestEntry.h"
#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/news/NewsEntryRules.h"
#include "offers/news/NewsOfferFields.h"
#include "offers/news/NewsOfferManager.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"

namespace {

using Offer = NewsOffer;

// Display.Frequency and Segmentation.AppTime are configured in minutes but kept in seconds.
constexpr int kMinutesToSeconds = 60;
const TimeSpan kDateOnlyEnd = TimeSpan::FromMinutes(23 * 60 + 59);  // a date-only end closes at 23:59

/// The local clock's reading as seconds since 1970, the form in which a first sight is kept.
int32_t LocalSecondsNow() {
    return static_cast<int32_t>((DateTime::Now().Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond);
}

// The inverse of LocalSecondsNow. It applies no zone shift, so the result compares directly with
// DateTime::Now and with the parsed dates.
DateTime FromLocalSeconds(int64_t seconds) {
    return DateTime::FromTicks(DateTime::kUnixEpochTicks) + TimeSpan::FromSeconds(static_cast<double>(seconds));
}

// Empty when the text does not fit the pattern, which lets ReadDates try one pattern after the
// other.
std::optional<DateTime> ParseExactly(std::string_view text, std::string_view pattern) {
    return DateTime::TryParseExact(text, pattern, DateStyle::Local);
}

// Elements go through ToString, so an id written as a number in the JSON also ends up as text.
std::vector<std::string> Texts(const NestedDictionary& offer, std::string_view key) {
    std::vector<std::string> texts;
    for (const Value& element : offer.GetArray<Value>(key)) texts.push_back(element.ToString());
    return texts;
}

/// "low:high", exactly two whole numbers; any other shape is no range.
std::optional<std::pair<int32_t, int32_t>> BalanceRange(const NestedDictionary& offer, std::string_view key) {
    const std::vector<std::string> parts = Text::Split(offer.GetString(key), ':');
    // "100:500" gives {100, 500}; "100" and "1:2:3" fail here, and "a:5" fails at the number check
    // below.
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> low = TryParseInt(parts[0]);
    const std::optional<int> high = TryParseInt(parts[1]);
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

/// The end of the offer's time: a date-only end closes at 23:59 of that day, one with a time at that minute.
void ReadDates(const NestedDictionary& offer, Offer& record) {
    // A start without a time means the beginning of that day. Text that fits neither pattern
    // leaves the start that the caller put in the record.
    if (const auto start = ParseExactly(offer.GetString("StartDate"), "yyyy-MM-dd HH:mm")) {
        record.startDateTime = *start;
    } else if (const auto day = ParseExactly(offer.GetString("StartDate"), "yyyy-MM-dd")) {
        record.startDateTime = *day;
    }
    // An end that is missing or fits neither pattern likewise keeps the caller's end date.
    const std::string end = offer.GetString("EndDate");
    if (const auto day = ParseExactly(end, "yyyy-MM-dd")) {
        record.endDateTime = *day + kDateOnlyEnd;
    } else if (const auto exact = ParseExactly(end, "yyyy-MM-dd HH:mm")) {
        record.endDateTime = *exact;
    }
}

/// A duration runs from the first time this device read the offer, and never lengthens a configured end.
void ApplyDuration(const NestedDictionary& offer, Offer& record) {
    const std::string duration = offer.GetString("Duration");
    if (duration.empty()) return;
    const int seconds = MyUtils::TimeToSeconds(duration);
    // The first sight is stored per sku, so a later launch finds it again and the countdown does
    // not restart.
    const std::string startedAtKey = Concat(record.sku, ".StartedAt");
    int32_t firstSeen = Preferences::GetInt(startedAtKey);
    // Zero stands for "not stored yet"; the current time is then written once and reused
    // afterwards.
    if (firstSeen == 0) {
        firstSeen = LocalSecondsNow();
        Preferences::SetInt(startedAtKey, firstSeen);
    }
    // The sum is made in 64 bits because first sight plus a long duration can exceed what an
    // int32_t holds.
    const DateTime limit = FromLocalSeconds(static_cast<int64_t>(firstSeen) + seconds);
    // An end equal to the start counts as no configured end. With a duration of 7200 seconds, an
    // end 3600 seconds after first sight stays, while one 9000 seconds after it is cut back to
    // 7200.
    if (record.endDateTime == record.startDateTime || record.endDateTime >= limit) record.endDateTime = limit;
}

void ReadDisplay(const NestedDictionary& offer, Offer& record, const NewsOfferFields::Flavour& flavour) {
    // Throwing instead of returning false gets the reason into the caller's log.
    if (flavour.displayAndRewardsRequired && !offer.ContainsKey("Display.Zone")) {
        throw FormatError("the offer has no \"Display.Zone\"");
    }
    // The zone stays plain text and is later compared with the enum's name, so a spelling that
    // matches no zone is not noticed here.
    record.zone = offer.GetString("Display.Zone");
    // A value below 1 means no view limit when availability is worked out.
    record.maxViews = offer.GetInt("Display.MaxViews");
    record.frequency = offer.GetInt("Display.Frequency") * kMinutesToSeconds;
    record.title = offer.GetString("TextOfferTitle");
    // Without a description block the record keeps the description it came with; otherwise the
    // current language is tried first, then the default one.
    if (!offer.ContainsKey("Display.Description")) return;
    const std::string language = Concat("Display.Description.", Localization::instance()->CurrentLanguage());
    const std::string fallback = Concat("Display.Description.", NewsOfferManager::m_defaultLanguageCode);
    record.description = offer.ContainsKey(language) ? offer.GetString(language) : offer.GetString(fallback);
}

/// False when a segment that needs the player's analytics keeps the offer from a child or from an adult who opted
/// out of them.
bool ReadSegmentation(const NestedDictionary& offer, Offer& record, const NewsOfferFields::Flavour& flavour) {
    if (!offer.ContainsKey("Segmentation")) return true;
    const AgeGateManager& ageGate = *AgeGateManager::Instance();
    const bool hidden = ageGate.IsUserAChild() || ageGate.IsAdultWithAnalyticsOUT();
    // True lets reading go on: either the key is absent and the field keeps its default, or its
    // value was read. The key's mere presence, even with the value 0, shuts out a hidden player.
    const auto guarded = [&](std::string_view key, int32_t& field) {
        if (!offer.ContainsKey(key)) return true;
        if (hidden) return false;
        field = offer.GetInt(key);
        return true;
    };
    // Follows the same rule as guarded, but is written out because the value may be a bool or an
    // enum name.
    if (const Value* paying = offer.Find("Segmentation.PayingUser")) {
        if (hidden) return false;
        using State = Offer::PayingUserState;
        // Where bools are not accepted, the throw drops the offer instead of guessing a state.
        if (paying->IsBool() && !flavour.payingUserMayBeBool) throw FormatError("\"PayingUser\" is no member name");
        record.payingUser =
            paying->IsBool() ? (paying->AsBool() ? State::Paid : State::NotPaid) : ParseEnum<State>(paying->AsString());
    }
    // An AppTime of 30 becomes 1800 seconds. Conditions read without guarded apply to children and
    // opted-out adults as well.
    record.appTime = offer.GetInt("Segmentation.AppTime") * kMinutesToSeconds;
    if (!guarded("Segmentation.TotalSpend", record.totalSpend)) return false;
    record.maxSharkTier = offer.GetInt("Segmentation.MaxSharkTier");
    for (auto [key, list] : {std::pair{"Segmentation.ItemsOwned", &record.itemsOwned},
                             {"Segmentation.ItemsNotOwned", &record.itemsNotOwned},
                             {"Segmentation.SharksOwned", &record.sharksOwned},
                             {"Segmentation.SharksNotOwned", &record.sharksNotOwned},
                             {"Segmentation.SharksUnlocked", &record.sharksUnlocked},
                             {"Segmentation.SharksLocked", &record.sharksLocked}}) {
        std::ranges::move(Texts(offer, key), std::back_inserter(*list));
    }
    record.minSessionNumber = offer.GetInt("Segmentation.MinSessionNumber");
    record.daysSinceInstall = offer.GetInt("Segmentation.DaysSinceInstall");
    record.minGameLoops = offer.GetInt("Segmentation.MinGameLoops");
    record.coinsBalanceRange = BalanceRange(offer, "Segmentation.CoinsBalanceRange");
    record.gemsBalanceRange = BalanceRange(offer, "Segmentation.GemsBalanceRange");
    // The flag lives outside NewsOffer, so it is written through the flavour's pointer; a null
    // pointer means the caller has no use for it.
    if (flavour.specialSharksAvailable) {
        *flavour.specialSharksAvailable = offer.GetBool("Segmentation.SpecialSharksAvailable");
    }
    // Stops at the first guarded key that fails. The record may be half filled by then, so a
    // caller must discard it on false.
    return guarded("Segmentation.MinIAP", record.minIAP) && guarded("Segmentation.MinPromoIAP", record.minPromoIAP) &&
           guarded("Segmentation.DaysSinceLastIAP", record.daysSinceLastIAP);
}

/// False when a reward names something the game does not know; every reward is read first, so that each unknown one
/// is told.
bool ReadRewards(const NestedDictionary& offer, Offer& record, const NewsOfferFields::Flavour& flavour) {
    if (!offer.ContainsKey("Rewards")) throw FormatError("the offer has no \"Rewards\"");
    bool known = true;
    for (const NestedDictionary& reward : offer.GetNestedDictionaryArray("Rewards")) {
        // A missing field is a malformed offer and throws at once, whereas an unknown item is
        // reported and the loop goes on.
        for (const char* required : {"ItemKey", "Quantity", "Type"}) {
            if (!reward.ContainsKey(required)) throw FormatError(Concat("a reward has no \"", required, "\""));
        }
        Offer::Reward read{.itemKey = reward.GetString("ItemKey"),
                           .quantity = reward.GetInt("Quantity"),
                           .currencyType = reward.GetString("Type"),
                           .position = reward.GetInt("UIPosition")};
        // A single reward without a position switches item positions off for the whole offer.
        if (!reward.ContainsKey("UIPosition")) record.useItemPositions = false;
        if (!GameProgress::IsRewardSkuValid(read.itemKey)) {
            flavour.onUnknownReward(record.sku, read.itemKey);
            known = false;
        }
        // Unknown rewards are added too; that has no effect, since the false result makes Read
        // reject the record.
        record.rewards.push_back(std::move(read));
    }
    return known;
}

/// A shark pack sells a shark the player cannot play yet, and an evolved one only once its base shark is owned.
bool IsSharkOnSale(SharkType shark) {
    const SharkStats& stats = *SharkStats::OfRoot();
    const SharkProgress& progress = stats.GetStats(shark)->m_progress;
    // Either lock is enough to keep the shark on sale; with both open the player already has it.
    if (!progress.buyLocked && !progress.playLocked) return false;
    return !SharkStats::IsEvolvedShark(shark) ||
           !stats.GetStats(SharkStats::GetBasicSharkFromEvolved(shark))->m_progress.playLocked;
}

/// What the offer's store product sells; false for a product that no news offer may sell.
bool ReadStoreProduct(const NestedDictionary& offer, const Ref<Tarvo::IAP::ILocalStoreProduct>& product,
                      Offer& record) {
    using namespace Tarvo::IAP;
    // The product's class decides the main reward. Coin and gem packs state their own amount; a
    // shark offer product takes its content from the offer's JSON.
    if (const auto coins = product.As<CoinsLocalStoreProduct>()) {
        record.mainRewardType = Offer::MainReward::CoinsPack;
        record.mainRewardAmount = coins->NumCoins();
        return true;
    }
    if (const auto gems = product.As<GemsLocalStoreProduct>()) {
        record.mainRewardType = Offer::MainReward::GemsPack;
        record.mainRewardAmount = gems->NumGems();
        return true;
    }
    if (!product.As<SharkOfferLocalStoreProduct>()) return false;
    // A named shark takes precedence: when this key is present, GemsOfferedForIAP is not read,
    // even if the shark turns out not to be on sale.
    if (offer.ContainsKey("SharkOfferedForIAP")) {
        record.mainRewardType = Offer::MainReward::SharkPack;
        record.sharkOfferedForIAP = ParseEnum<SharkType>(offer.GetString("SharkOfferedForIAP"));
        return record.sharkOfferedForIAP != SharkType::none && IsSharkOnSale(record.sharkOfferedForIAP);
    }
    record.gemsOfferedForIAP = offer.GetInt("GemsOfferedForIAP");
    // A shark offer product with neither a shark nor at least one gem has nothing to sell.
    if (record.gemsOfferedForIAP < 1) return false;
    record.mainRewardType = Offer::MainReward::GemsPack;
    record.mainRewardAmount = record.gemsOfferedForIAP;
    return true;
}

// Needs a record whose rewards and main reward are already filled, because CalculateOriginalPrice
// is given the record itself.
void ReadPrices(const NestedDictionary& offer, const Tarvo::IAP::IRemoteStoreProductInfo& info, Offer& record) {
    record.formatedCost = info.FormattedPrice();
    record.promoCost = Util::ExtractPriceFromString(record.formatedCost);
    record.originalCost = NewsOfferManager::CalculateOriginalPrice(record);
    // A configured percentage wins over the computed one. A promo cost of 5 against an original
    // cost of 20 gives (1 - 5 / 20) * 100 = 75.
    record.discount = offer.ContainsKey("DiscountPercent") ? offer.GetFloat("DiscountPercent")
                                                           : (1 - record.promoCost / record.originalCost) * 100;
}

}  // namespace

void NewsOfferManager::ParseJson(const NestedDictionary& entry) {
    const std::optional<DateTime> published = DateTime::TryParse(entry.GetString("publicationDate"));
    if (!published) return;
    // Without an expiration date the end equals the start, the form that ApplyDuration treats as
    // having no end.
    DateTime expires = *published;
    if (entry.ContainsKey("expirationDate")) {
        // An unreadable expiration becomes the earliest possible date. An EndDate in the offer can
        // still replace it, but a Duration cannot, since it leaves an earlier end alone.
        expires = DateTime::TryParse(entry.GetString("expirationDate")).value_or(DateTime::MinValue());
    }
    // The try surrounds the whole loop: an offer that throws also ends the reading of those after
    // it in this entry, while those already stored stay.
    try {
        std::vector<NestedDictionary> offers = entry.GetNestedDictionaryArray("obj.Offers", {});
        // The single offer is appended last, so if its sku also occurs in the list, the list's
        // offer is the one kept.
        if (const std::optional<NestedDictionary> single = entry.GetNestedDictionary("obj.Offer")) {
            offers.push_back(*single);
        }
        for (const NestedDictionary& offer : offers)
            ReadOffer(NestedDictionary(offer.Data().Clone()), *published, expires);
    } catch (const std::exception& error) {
        ZQ::NewsOffer.Error(Concat("Something is wrong with the json couldn't parse it: ", error.what()));
    }
}

void NewsOfferManager::ReadOffer(const NestedDictionary& offer, const DateTime& publication,
                                 const DateTime& expiration) {
    // Runs before any field is read, so that the reads below see the test's values.
    if (offer.ContainsKey("AB-Test")) ABTestEntry::ApplyABTest(offer, "", "AB-Test", std::nullopt, "NewsOffer");
    std::string sku = offer.GetString("Sku");
    if (sku.empty()) sku = offer.GetString("PromotionKey");
    // The first offer read under a sku wins. One written for a newer JSON version than
    // m_jsonVersion is skipped.
    if (sku.empty() || m_currentOffers.contains(sku) || offer.GetInt("JSONVersion") > m_jsonVersion) return;
    if (!NewsEntryRules::PassesReadingRules(offer, ZQ::NewsOffer)) return;

    const Ref<NewsOffer> record = New<NewsOffer>();
    record->sku = sku;
    // The entry's dates are the fallback; Read overwrites them where the offer has usable dates of
    // its own.
    record->startDateTime = publication;
    record->endDateTime = expiration;
    const NewsOfferFields::Flavour flavour{.onUnknownReward = [](const std::string& offerKey,
                                                                 const std::string& itemKey) {
        ZQ::NewsOffer.Error(Concat(offerKey, " <color=red>DISCARTED</color>: reward SKU: '", itemKey, "' is unknown!"));
    }};
    if (!NewsOfferFields::Read(offer, *record, flavour)) return;
    record->availableState = GetAvailabilityState(*record, true);
    m_currentOffers.emplace(sku, record);
    if (record->availableState == AvailabilityState::Active) {
        TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::NewsPromotion, sku);
    }
}

// Fills a record whose sku and fallback dates are already set. On false or an exception the record
// is incomplete and must not be stored.
bool NewsOfferFields::Read(const NestedDictionary& offer, NewsOffer& record, const Flavour& flavour) {
    ReadDates(offer, record);
    // Has to follow ReadDates, since it compares its limit with the final start and end.
    ApplyDuration(offer, record);
    record.priority = offer.GetInt("Priority", 1);
    record.iapProductID = offer.GetString("IAPPackID");
    if (record.iapProductID.empty()) return false;
    record.iapProductPosition = offer.GetInt("UIPosition");
    // Position 0 counts as not set, and then the rewards' positions are not used either.
    if (record.iapProductPosition == 0) record.useItemPositions = false;
    ReadDisplay(offer, record, flavour);
    // Segmentation comes first, so an offer withheld from this player does not get its unknown
    // rewards reported.
    if (!ReadSegmentation(offer, record, flavour) || !ReadRewards(offer, record, flavour)) return false;

    const Ref<Tarvo::IAP::ILocalStoreProduct> product = Tarvo::InAppPurchase::Instance()->GetByProductId(
        NewsOfferManager::GetProductIDfromPlatformID(record.iapProductID));
    // The store's remote information must have arrived by now: without it there is no price to
    // show, and the offer is rejected.
    if (!product || !product->RemoteProductInfo() || !ReadStoreProduct(offer, product, record)) return false;
    ReadPrices(offer, *product->RemoteProductInfo(), record);
    // The view history lives in the preferences and must be back in the record before its view
    // limit and display frequency are checked.
    record.numberOfViews = Preferences::GetInt(Concat(record.sku, NewsOfferManager::m_numViewsPrefKey));
    record.timeLastShown = Preferences::GetInt(Concat(record.sku, NewsOfferManager::m_timeSinceShownPrefKey));
    return true;
}
