#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <variant>

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "app/catalog/SharkStats.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/levelup/InstantlyLevelUpSharkManager.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_AgeGate_GDPR.h"
#include "liveops/battlepass/Popup_BattlePassRewards.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "liveops/invaders/Popup_ReduvIvudirodSeasonOver.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/PrizeTier.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "liveops/rewards/Popup_AFKExpeditions.h"
#include "liveops/rewards/Popup_DailyReward.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsPromoManager.h"
#include "offers/prompts/GameInterstitialManager.h"
#include "offers/rewards/IncomingRewardsManager.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/exploration/ZQEMissionDiscovery.h"
#include "regional/shell/sharkevo/NewSharkUIManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/UIIAPInfoView.h"
#include "standins/operator/Payments.h"
#include "standins/servers/Servers.h"
#include "support/Duel.h"
#include "support/EquipCards.h"
#include "support/Game.h"
#include "support/GameEventRecords.h"
#include "support/ScreenFit.h"
#include "support/StoreCards.h"
#include "support/UiInput.h"
#include "support/WindowWalk.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIPopup.h"

namespace {

/// A screen that the game registers: a popup of the popup table, or a menu.
using RegisteredScreen = std::variant<EPopupType, EMenuType>;

std::string NameOf(const RegisteredScreen& screen) {
    return std::visit([](auto kind) { return EnumName(kind); }, screen);
}

/// Makes the player own a shark, as a feature that it unlocks asks.
void Own(SharkType shark) {
    SharkProgress& progress = SharkStats::OfRoot()->GetStats(shark)->m_progress;
    progress.buyLocked = progress.playLocked = false;
}

/// Waits until the menu is up and done asking.
void AwaitMenu(Game& game, EMenuType menu) {
    game.WaitUntil(EnumName(menu), [menu] {
        return MenuManager::Instance()->CurrentMenuType == menu && !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
}

/// Waits until a popup shows.
void AwaitPopup(Game& game, EPopupType popup) {
    game.WaitUntil(EnumName(popup), [] { return PopupManager::Instance()->IsPopupShowing(); });
    RunSeconds(1);
}

/// Brings a screen up from the main menu, in the state that shows its content, as the game itself brings it.
using Opener = std::function<void(Game&)>;

/// A popup that a plain call opens whole, with nothing to set up first.
Opener Plainly(EPopupType popup) {
    return [popup](Game& game) {
        PopupManager::Instance()->OpenPopup(popup);
        AwaitPopup(game, popup);
    };
}

/// One of the regional studio's popups, opened on the popups' layer or on the top one, as the game opens it.
Opener Regionally(EPopupType popup, bool onTop = false) {
    return [popup, onTop](Game& game) {
        onTop ? PopupManager::Instance()->StelwinOpenTop(popup) : PopupManager::Instance()->StelwinOpenPopup(popup);
        game.WaitUntil(EnumName(popup), [] { return static_cast<bool>(Game::OpenRegionalPopup()); });
        RunSeconds(1);
    };
}

/// A celebration, once its tasks have come, as the main menu's queue opens it.
template <class Manager>
Opener Celebration(EPopupType popup) {
    return [popup](Game& game) {
        game.WaitUntil("the celebration's tasks", [] { return Manager::Instance()->_canTip; });
        ASSERT_TRUE(Manager::Instance()->tryOpenView()) << EnumName(popup);
        game.WaitUntil(EnumName(popup), [] { return static_cast<bool>(Game::OpenRegionalPopup()); });
        RunSeconds(1);
    };
}

/// The season of a yearly event, from the configuration that its live event carries, with its track opened as the
/// event controller opens it from the main menu's button. With no configuration, the jam that every player has.
Opener InSeason(EPopupType popup, std::optional<Value> config = std::nullopt) {
    return [popup, config = std::move(config)](Game& game) {
        GameEventsManagersController& events = *GameEventsManagersController::Instance();
        if (config) events.InitGameEventManager(*config, RunningGameEventRecord(EnumName(popup).c_str()));
        game.WaitUntil("the event's manager", [&events] { return static_cast<bool>(events.GameEventManager); });
        events.OpenPopupGreenGameJam();
        AwaitPopup(game, popup);
    };
}

/// The events of 2023: the story of the mantas' bay, or the one of Halloween.
Value StoryOf(std::string_view mode, std::string_view title) {
    return Json::Parse(fmt::format(R"({{
        "GameEventClass": "GameEventsManager2023", "GameMode": "{}", "TidTitle": "{}",
        "GameEventHUD": "HUD_DAZ2023_FillBar", "TotalEventPointsToCollect": 400, "EventPointsSegmentGoals": 4,
        "Rewards": ["Coins:100", "Gems:5", "Coins:300", "Gems:20"]}})",
                                   mode, title));
}

/// The warming sea's event, as the packaged record of the anniversary configures it.
Value WarmingSea() {
    const Value record = Json::Parse(Resources::Load<TextAsset>("JsonConfig/AnniversaryConfig")->text);
    return Json::Parse(record["rawData"].AsString())["remoteConfig"]["GameEvents"];
}

/// A menu that the menu manager opens from the main menu.
Opener Menu(EMenuType menu, std::function<void()> open) {
    return [menu, open = std::move(open)](Game& game) {
        open();
        AwaitMenu(game, menu);
    };
}

/// A popup that the options open, over the options, as their buttons open it.
Opener FromTheOptions(EPopupType popup) {
    return [popup](Game& game) {
        game.Tap("BtnOptions");
        AwaitPopup(game, EPopupType::Options);
        PopupManager::Instance()->OpenPopup(popup);
        game.WaitUntil(EnumName(popup), [popup] {
            const Handle<UIPopup> top = PopupManager::Instance()->GetCurrentPopup<UIPopup>();
            return top && top->mPopupType == popup;
        });
        RunSeconds(1);
    };
}

/// A popup that one of the main menu's buttons opens.
Opener Tapping(std::string_view button, EPopupType popup) {
    return [button, popup](Game& game) {
        game.Tap(button);
        AwaitPopup(game, popup);
    };
}

/// A popup that the main menu opens for its shark, with the veteran's evolvable hammerhead chosen for both players.
Opener ForTheShark(EPopupType popup, void (UIMenu_Main::*open)()) {
    return [popup, open](Game& game) {
        game.ChooseShark(SharkType::hammerhead);
        Own(SharkType::hammerheadEvolved);
        RunSeconds(1);
        (*UIMenu_Main::Current().*open)();
        AwaitPopup(game, popup);
    };
}

/// One of the prompts that the interstitials' queue shows after a run, as the queue shows it.
Opener Interstitial(EPopupType popup, std::string typeId, std::optional<Value> data = std::nullopt) {
    return [popup, typeId = std::move(typeId), data = std::move(data)](Game& game) {
        ASSERT_TRUE(GameInterstitialManager::Instance()->GetQueue()->TryDisplayInterstitial(
            GameInterstitialQueue::GameInterstitial(typeId, "walk", 0, false, false, false, data), /*force=*/true,
            [](const std::string&) {}))
            << EnumName(popup);
        AwaitPopup(game, popup);
    };
}

/// A popup that comes over another one, once it is the one in front.
void AwaitPopupOnTop(Game& game, EPopupType popup) {
    game.WaitUntil(EnumName(popup), [popup] {
        const Handle<UIPopup> top = PopupManager::Instance()->GetCurrentPopup<UIPopup>();
        return top && top->mPopupType == popup && !GUIRoot::Instance()->IsSpinnerEnabled();
    });
    RunSeconds(1);
}

/// A popup that a card of the equipment's strip opens, as its buy button opens it.
Opener FromTheEquipment(std::string_view item, EPopupType popup) {
    return [item, popup](Game& game) {
        game.Tap("BtnEquip");
        RunSeconds(1);
        const Handle<GameObject> buy = EquipCards::ButtonOf(item, "BtnBuy");
        ASSERT_TRUE(buy) << item;
        UiInput::Tap(buy);
        AwaitPopupOnTop(game, popup);
    };
}

const std::map<EPopupType, Opener>& PopupOpeners() {
    using enum EPopupType;
    static const std::map<EPopupType, Opener> openers = {
        {Options, Tapping("BtnOptions", Options)},
        {Options_More_Settings, FromTheOptions(Options_More_Settings)},
        {Options_Support, FromTheOptions(Options_Support)},
        {LanguageSelection, FromTheOptions(LanguageSelection)},
        {ReduvIvudirodConfig, FromTheOptions(ReduvIvudirodConfig)},
        {AgeGate, Plainly(AgeGate)},
        {AgeGate_Europe, Plainly(AgeGate_Europe)},
        {AgeGate_Confirm, FromTheOptions(AgeGate_Confirm)},
        {AgeGate_GDPR, FromTheOptions(AgeGate_GDPR)},
        {AdsTargeted, Plainly(AdsTargeted)},
        {GrowthWeekendInterstitial, Plainly(GrowthWeekendInterstitial)},
        {BattlePassInfo, Plainly(BattlePassInfo)},
        {ReduvIvudirodChallengesInfo, Plainly(ReduvIvudirodChallengesInfo)},
        {ReduvIvudirodSeasonReward, Plainly(ReduvIvudirodSeasonReward)},
        {DAZ_Info, Plainly(DAZ_Info)},
        {MessagePopup,
         [](Game& game) {
             PopupManager::Instance()->showMessage("QRV_NEWSHARK_TITLE", "QRV_NEWSHARK_TIP", nullptr, true);
             AwaitPopup(game, MessagePopup);
         }},
        {IAP, Tapping("BtnAddGems", IAP)},
        {DailyReward_Screen, Tapping("BtnDailyReward", DailyReward_Screen)},
        {AFKExpeditions, Tapping("BtnExpeditions", AFKExpeditions)},
        {BattlePassRewards, Tapping("BtnBattlePass", BattlePassRewards)},
        {SharkInfo, ForTheShark(SharkInfo, &UIMenu_Main::OnButton_SharkInfo)},
        {SharkEvolve, ForTheShark(SharkEvolve, &UIMenu_Main::OnButton_Evolve)},
        {BuySharkUpgrades, ForTheShark(BuySharkUpgrades, &UIMenu_Main::OnButton_Upgrade)},
        {MissionsView, ForTheShark(MissionsView, &UIMenu_Main::OnButton_Missions)},
        {SharkDiscountInfo_Screen,
         [](Game& game) {
             // The mako's, or for the veteran, who owns it, the great white's.
             SharkDiscountsManager& discounts = *SharkDiscountsManager::Instance();
             const auto discounted = [&discounts](SharkType shark) {
                 return discounts.AddSharkDiscount(shark, DateTime::Now() + TimeSpan::FromDays(1), std::string("walk"),
                                                   -1, -1, 0, false, 0.25f, 0.25f, false, false);
             };
             const SharkType shark = discounted(SharkType::mako) ? SharkType::mako : SharkType::greatWhite;
             ASSERT_TRUE(shark == SharkType::mako || discounted(shark));
             ASSERT_TRUE(discounts.TryDisplaySharkDiscountInfoPopup(
                 discounts.GetSharkDiscountIfExists(shark, false),
                 TarvoAnalytics::ESharkDiscountPopupPlacement::MainMenuIcon, nullptr, false));
             AwaitPopup(game, SharkDiscountInfo_Screen);
         }},
        {Pause,
         [](Game& game) {
             game.StartRun();
             game.AnswerPopups();
             UiInput::Press(Key::Escape);
             AwaitPopup(game, Pause);
         }},
        {ResultsScreen,
         [](Game& game) {
             game.StartRun();
             game.EndRun();
             game.WaitUntil("the results' buttons", [] { return UiInput::CanReach("BtnNext"); });
         }},
        {SummerCelebration, Celebration<SummerCelebrationUIManager>(SummerCelebration)},
        {NationalDayCelebration, Celebration<ZhongqiuCelebrationUIManager>(NationalDayCelebration)},
        {GGJamRewards, InSeason(GGJamRewards)},
        {GGJamRewards_2023, InSeason(GGJamRewards_2023, StoryOf("daz23_mode", "GGJ23_INFO_TITLE"))},
        {GGJamRewards_Halloween, InSeason(GGJamRewards_Halloween, StoryOf("halloween", "GGJ23_HALLOWEEN_INFO_TITLE"))},
        {GGJamRewards_2024, InSeason(GGJamRewards_2024, WarmingSea())},
        {NewSharkTip, Regionally(NewSharkTip, true)},  // as the first main menu of a launch opens it
        {NewSharkChouJiang, Regionally(NewSharkChouJiang, true)},
        {NewSharkRandomGames, Regionally(NewSharkRandomGames, true)},
        {ComPopupTip, Regionally(ComPopupTip, true)},
        {DoubleEleven, Regionally(DoubleEleven)},
        {FirstRecharge, Regionally(FirstRecharge)},
        {AssistancePackage, Regionally(AssistancePackage)},
        {DragonFishPackage, Regionally(DragonFishPackage)},
        {Midautumn, Regionally(Midautumn)},
        {IncomingReward,
         [](Game& game) {
             // A code that the remote settings define and a link has brought.
             IncomingRewardsManager& rewards = *IncomingRewardsManager::Instance();
             rewards.mEnabled = true;
             rewards.mAllRewardsDef.emplace("walk", IncomingRewardsManager::RewardDef{"walk", "Gems", 50});
             rewards.OnDeepLinkReceived(ValueMap{{"task", "reward"}, {"code", "walk"}});
             ASSERT_TRUE(rewards.TryDisplayIncomingRewardPopup());
             AwaitPopup(game, IncomingReward);
         }},
        {InstantlyLevelUpShark,
         [](Game& game) {
             MENUS::InstantlyLevelUpSharkManager::Instance()->DisplayPopup(SharkType::reef);
             AwaitPopup(game, InstantlyLevelUpShark);
         }},
        {NewsOffer,
         [](Game& game) {
             // A feed's offer of the store's 320 gems, with 100 gems besides, for a week.
             NewsOfferManager& offers = *NewsOfferManager::Instance();
             const std::string ends = (DateTime::Now() + TimeSpan::FromDays(7)).ToString("yyyy-MM-dd HH:mm");
             offers.ParseJson(NestedDictionary(
                 Json::Parse(Concat(R"({"publicationDate": "2026-01-01 00:00",
                 "expirationDate": ")",
                                    ends, R"(", "obj": {"Offer": {"Sku": "walkGems", "AndroidPCReady": true,
                 "IAPPackID": "com.tarvo.Gulpy.gems30", "UIPosition": 1, "Display": {"Zone": "start_session"},
                 "Rewards": [{"ItemKey": "Gems", "Quantity": 100, "Type": "Gems", "UIPosition": 2}]}}})"))));
             ASSERT_TRUE(offers.TryDisplayPopup(NewsOfferManager::Zones::start_session,
                                                TarvoAnalytics::EOfferOrigin::AppBootInterstitial, false));
             AwaitPopup(game, NewsOffer);
         }},
        {NewsPromotion,
         [](Game& game) {
             NewsPromoManager& promos = *NewsPromoManager::Instance();
             promos.ParseJson(
                 R"({"walk": [{"PromotionKey": "walk", "AndroidPCReady": true, "IAPPackID": "com.tarvo.Gulpy.gems30",
                 "Display": {"Zone": "start_session"},
                 "Rewards": [{"ItemKey": "Gems", "Quantity": 100, "Type": "Gems", "UIPosition": 2}]}]})",
                 DateTime::Now() - TimeSpan::FromMinutes(1), DateTime::Now() + TimeSpan::FromDays(1));
             ASSERT_TRUE(promos.TryDisplayPopup(NewsPromoManager::Zones::start_session,
                                                TarvoAnalytics::EOfferOrigin::AppBootInterstitial, false));
             AwaitPopup(game, NewsPromotion);
         }},
        {LiveEventReward,
         [](Game& game) {
             // The top tier of the week's competition, once it has ended.
             auto& events = *Tarvo::LiveEventsManager::Instance();
             game.WaitUntil("the competition",
                            [&events] { return events.IsEventReady() && events.CurrentLiveEvent(); });
             const Ref<Tarvo::LiveEvent> competition = events.CurrentLiveEvent();
             events.mOutstandingRewards.emplace_back(competition->EventId(), competition->PrizeTiers()[0], 9000, 1, 200,
                                                     0);
             ASSERT_TRUE(events.TryDisplayLiveEventRewardPopup());
             AwaitPopup(game, LiveEventReward);
         }},
        {GameRunRecovery,
         [](Game& game) {
             // The backup of a run that a crash cut short.
             Preferences::SetString("RunRecovery",
                                    R"({"r": 7, "h": "reef", "c": 40, "g": 2, "s": 900, "gr": 25000, "lu": ["x"]})");
             const Task<bool> check = GameProgress::CheckGameRunRecoveryAsync(/*showPopup=*/true);
             AwaitPopup(game, GameRunRecovery);
             ASSERT_TRUE(check.IsCompleted() && check.Result());
         }},
        {ChurnReward,
         [](Game& game) {
             // A player whom the recommendations name as leaving, with the welcome back that the remote settings
             // switch on: a shark not owned, some gems and coins.
             RemoteConfigManager& config = RemoteConfigManager::Instance();
             config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(Json::Parse(R"({"ChurnRewards": {
                 "Enabled": true, "BigReward": {"RewardOptions": ["greatWhite"]},
                 "SmallReward": {"RewardOptions": [], "CurrencyAlternative": {"Sku": "Gems", "Amount": 3}},
                 "SmallRewardCurrency": {"Sku": "Coins", "Amount": 500}}})"))});
             ChurnRewardsManager& churn = *ChurnRewardsManager::Instance();
             churn.ApplyRemoteConfiguration(config);
             churn.ChurnState = ChurnRewardState::IsChurner;
             ASSERT_TRUE(churn.TryDisplayPopup());
             AwaitPopup(game, ChurnReward);
         }},
        {GameInterstitial_SpecialSharkUnlocked,
         Interstitial(GameInterstitial_SpecialSharkUnlocked, "NewSecretSharkUnlocked",
                      ValueMap{{"sharkType", "horror"}})},
        {DailyReward,
         [](Game& game) {
             // The prize of the day that a treasure chest pays, as the chest shows it once it has opened.
             DailyRewardManager& rewards = *DailyRewardManager::Instance();
             rewards.GiveRewardAndIncreaseCycle(rewards.CalculateDayToReward(), EDailyRewardOrigin::IngameChest);
             const auto popup = PopupManager::Instance()->GetPopup<Popup_DailyReward>(DailyReward);
             ASSERT_TRUE(popup);
             popup->Setup();
             popup->ShowPopup();
             AwaitPopup(game, DailyReward);
         }},
        {ReduvIvudirodSeasonOver,
         [](Game& game) {
             // As the invaders' menu opens it once a season has ended, here with its second tier reached: 24 net
             // kills of the 20 that pay 700 coins.
             const auto over =
                 PopupManager::Instance()->OpenPopup<Popup_ReduvIvudirodSeasonOver>(ReduvIvudirodSeasonOver, nullptr);
             ASSERT_TRUE(over);
             over->Setup(24, 20, 700, 2);
             AwaitPopup(game, ReduvIvudirodSeasonOver);
         }},
        {Pirate, Regionally(Pirate)},
        {BuyItem, FromTheEquipment("Straw Hat", BuyItem)},
        {Accessory_Set, FromTheEquipment("Beach Set", Accessory_Set)},
        {IAP_TopUp,
         [](Game& game) {
             // A purchase a hundred gems short, once the servers' settings turn the top-up on.
             PopupManager::Instance()->mPopupTopUpEnabled = true;
             PopupManager::Instance()->OpenIAPTopUp(true, SharkStats::OfRoot()->PremiumCurrency + 100,
                                                    TarvoAnalytics::EIAPStoreOrigin::TopUpButton,
                                                    TarvoAnalytics::ETopUpOrigin::BuySaveMe, nullptr);
             AwaitPopupOnTop(game, IAP_TopUp);
         }},
        {IAP_InProgress,
         [](Game& game) {
             // Buying the first gems, with a payment that the operator never answers while the walk looks.
             game.Tap("BtnAddGems");
             AwaitPopup(game, IAP);
             const Handle<UIIAPInfoView> card = StoreCards::CardOf("com.tarvo.Gulpy.gems6");
             ASSERT_TRUE(card);
             standins::Payments::Next(standins::Payment::NeverAnswer);
             UiInput::Tap(card->m_price);
             AwaitPopupOnTop(game, IAP_InProgress);
         }},
        {BuyBattlePass,
         [](Game& game) {
             game.Tap("BtnBattlePass");
             AwaitPopup(game, BattlePassRewards);
             const Handle<Popup_BattlePassRewards> pass = FindComponent<Popup_BattlePassRewards>();
             ASSERT_TRUE(pass);
             pass->OnButton_Upgrade();
             AwaitPopupOnTop(game, BuyBattlePass);
         }},
        {AFKExpedition_Detail,
         [](Game& game) {
             game.Tap("BtnExpeditions");
             AwaitPopup(game, AFKExpeditions);
             const Handle<AFKExpeditionsMissionView> expedition = FindComponent<AFKExpeditionsMissionView>();
             ASSERT_TRUE(expedition);
             expedition->OnButton_Dispatch();
             AwaitPopupOnTop(game, AFKExpedition_Detail);
         }},
        {LegalText,
         [](Game& game) {
             // The privacy choices open the terms in the game itself on a television, and in the browser elsewhere.
             game.Tap("BtnOptions");
             AwaitPopup(game, Options);
             PopupManager::Instance()->OpenPopup(AgeGate_GDPR);
             AwaitPopupOnTop(game, AgeGate_GDPR);
             bool& television = PlatformUtils::Instance().IsConsole;
             const bool wasTelevision = std::exchange(television, true);
             Popup_AgeGate_GDPR::ShowLegalText(AgeGateManager::URL_TERMS(), "FE_AGE_GATE_BUTTON_TERMS",
                                               AgeGateManager::Instance()->GetLegalText_TermsOfUse());
             television = wasTelevision;
             AwaitPopupOnTop(game, LegalText);
         }},
    };
    return openers;
}

/// The popups that cannot be opened alone, and why.
const std::map<EPopupType, std::string_view>& PopupsNotWalked() {
    using enum EPopupType;
    static const std::map<EPopupType, std::string_view> reasons = {
        // Nothing in the game opens these.
        {SharkInfo_Screen, "has no template, and nothing in the game opens it"},
        {CloudSaveLogin, "nothing in the game opens it: the cloud save has no login here"},
        {CloudSaveOrLocalSave, "nothing in the game opens it: the cloud save has no login here"},
        {CloudSavePlatformSelection, "nothing in the game opens it: the cloud save has no login here"},
        {LiveEventInfo, "nothing in the game opens it: the competition's tip stands in its place"},
        {LiveEventLeaderboard, "nothing in the game opens it"},
        {GameInterstitial_RateUs, "nothing in the game opens it"},
        {DAZ_2023_Tips, "nothing in the game opens it"},
        {DAZ_Halloween_Tips, "nothing in the game opens it"},
        {IAP_Store_Screen, "built but never shown: every opening of the store lays it out as the classic store"},
        {IAP_Store_Window, "built but never shown: every opening of the store lays it out as the classic store"},
        {DebugAskUserToLogin, "a developer's prompt that only a development build with a social platform opens"},
        {DiscoveryPack,
         "this edition sells no discovery pack, so neither the equipment, the pub nor the interstitials "
         "after a run have one to show"},
        {AdsFreeOffer,
         "the content sells no ads-free pack, so the store shows no button for it and its manager never "
         "offers it"},
        // These show what their caller hands them, and show nothing of their own without it.
        {NewsInterstitial,
         "shows a piece of news with the picture that the news manager has downloaded for it, and this edition never "
         "asks the news feed, so the manager has none to show"},
        {GameInterstitial_EnableCloudSave,
         "the cloud save is not available on the desktop, so the interstitials' manager never registers its prompt "
         "and never queues it"},
        {PowerUps,
         "offers the power-ups before a run, as AnyWindow.ShowsThePowerUpsOfferedBeforeARunWholeAndReadable "
         "walks them"},
        {ShowControlsOrCalibration,
         "shows the controls before a newcomer's first run, as ANewcomersWindow."
         "ShowsTheLoadingTheControlsTheMapAndASecondLifeWholeAndReadable walks them"},
    };
    return reasons;
}

const std::map<EMenuType, Opener>& MenuOpeners() {
    using enum EMenuType;
    static const std::map<EMenuType, Opener> openers = {
        {FirstRun, [](Game& game) { game.GoToTitle(); }},
        {Main, [](Game&) {}},
        {Photo, Menu(Photo, [] { MenuManager::Instance()->OpenPhotoMenu(EMenuType::Main); })},
        {Menu_RechargePackage, Menu(Menu_RechargePackage, [] { MenuManager::Instance()->OpenRechargePackage(); })},
        {Menu_PVP, Menu(Menu_PVP,
                        [] {
                            Own(SharkType::mako);
                            MenuManager::Instance()->OpenPVP();
                        })},
        {PVPEquip, Menu(PVPEquip, [] { MenuManager::Instance()->openPVPEquip(SharkType::mako); })},
        {Menu_PVPPointShop,
         Menu(Menu_PVPPointShop, [] { QRV::QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main); })},
        {Menu_PVPProcess,
         [](Game& game) {
             // Searching for an opponent, whom the server never finds while the walk looks.
             PrepareDuel(game);
             standins::DuelServer::NeverPair();
             MenuManager::Instance()->OpenPVPProcess(false,
                                                     QRV::QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako));
             AwaitMenu(game, EMenuType::Menu_PVPProcess);
         }},
        {Menu_PVPResult,
         [](Game& game) {
             PrepareDuel(game);
             PlayDuelAgainstTheBot(game, false, 500, standins::DuelServer::BotRun::AtSetScore, 300);
             MenuManager::Instance()->OpenPVPResult(QRV::QRVPVPManager::Instance()->currentMatchVo());
             AwaitMenu(game, EMenuType::Menu_PVPResult);
             RunSeconds(3);  // once the points and coins won have flown to their counters
         }},
        {QRVMenu_MonthlyCard, Menu(QRVMenu_MonthlyCard, [] { MenuManager::Instance()->OpenPrivilegeCard(); })},
        {MenuDailyShark, Menu(MenuDailyShark, [] { MenuManager::Instance()->openDailyShark(); })},
        {QRVMenuDino, Menu(QRVMenuDino, [] { MenuManager::Instance()->openMenuDino(); })},
        {MenuMissionDiscovery, Menu(MenuMissionDiscovery,
                                    [] {
                                        Own(SharkType::mako);
                                        MenuManager::Instance()->openMissionDiscovery();
                                    })},
        {MenuSelectExplorer,
         [](Game& game) {
             // The first expedition of the exploration menu, as its button seats the explorers.
             Own(SharkType::mako);
             MenuManager::Instance()->openMissionDiscovery();
             AwaitMenu(game, EMenuType::MenuMissionDiscovery);
             QRV::ZQEMissionDiscovery& explorations = *QRV::QRVManager::Instance()->missionDiscovery;
             ASSERT_FALSE(explorations.missions().empty());
             MenuManager::Instance()->openSelectExplorer(explorations.missions().at(0), false);
             AwaitMenu(game, EMenuType::MenuSelectExplorer);
         }},
        {MenuCrossPromotion, Menu(MenuCrossPromotion, [] { MenuManager::Instance()->openCrossPromotion(); })},
        {MenuSharkEvo, Menu(MenuSharkEvo, [] { MenuManager::Instance()->openSharkEvo(SharkType::hammerheadEvolved); })},
        {ReduvIvudirod, Menu(ReduvIvudirod,
                             [] {
                                 Own(SharkType::hammerhead);
                                 MenuManager::Instance()->OpenMenuReduvIvudirod();
                             })},
        {MenuSharkHome, Menu(MenuSharkHome,
                             [] {
                                 Own(SharkType::hammerhead);
                                 MenuManager::Instance()->OpenMenuSharkRadio();
                             })},
    };
    return openers;
}

const std::map<EMenuType, std::string_view>& MenusNotWalked() {
    using enum EMenuType;
    static const std::map<EMenuType, std::string_view> reasons = {
        {None, "is no menu: the value before any menu has opened"},
        {LoadingSpinner, "stands between two menus while the next one loads, and goes by itself"},
    };
    return reasons;
}

/// The screens that the walk opens, but whose faults in some shapes are still to mend: each is looked at once its mend
/// has come, and is named here with what the walk finds until then.
const std::map<RegisteredScreen, std::string_view>& AwaitingAMend() {
    static const std::map<RegisteredScreen, std::string_view> faults;
    return faults;
}

template <class Kind>
const Opener* OpenerOf(Kind kind) {
    const auto& openers = []() -> const std::map<Kind, Opener>& {
        if constexpr (std::is_same_v<Kind, EPopupType>) {
            return PopupOpeners();
        } else {
            return MenuOpeners();
        }
    }();
    const auto found = openers.find(kind);
    return found == openers.end() ? nullptr : &found->second;
}

template <class Kind>
const std::map<Kind, std::string_view>& NotWalked() {
    if constexpr (std::is_same_v<Kind, EPopupType>) {
        return PopupsNotWalked();
    } else {
        return MenusNotWalked();
    }
}

/// Every registered screen but those named with their reasons, so that a popup or a menu added to the game is walked
/// unless its reason is written down.
std::vector<RegisteredScreen> ScreensToWalk() {
    std::vector<RegisteredScreen> screens;
    for (const EPopupType popup : EnumValues<EPopupType>()) {
        if (!PopupsNotWalked().contains(popup)) screens.emplace_back(popup);
    }
    for (const EMenuType menu : EnumValues<EMenuType>()) {
        if (!MenusNotWalked().contains(menu)) screens.emplace_back(menu);
    }
    return screens;
}

/// The servers' switches of every player's default.
constexpr const char* kSwitches =
    "generativepersonswitch hyppocampusswitch summercelebrationandroid "
    "newfirstchargeandroid assistancegifandroid dragonfishgiftandroid mermaidpackageandroid";

/// The player who meets the screen, with the servers switching on the national day's celebration for its walk, as
/// they do in its season: only then do they send its week's and month's tasks.
Player SwitchedFor(const std::tuple<RegisteredScreen, Player>& walk) {
    if (std::get<RegisteredScreen>(walk) == RegisteredScreen(EPopupType::NationalDayCelebration))
        engine::Setting::Override("servers.switches", fmt::format("{} nationaldaycelebrationandroid", kSwitches));
    return std::get<Player>(walk);
}

class ARegisteredScreen : public WindowWalk, public testing::WithParamInterface<std::tuple<RegisteredScreen, Player>> {
protected:
    ARegisteredScreen() : WindowWalk(SwitchedFor(GetParam())) {}
    ~ARegisteredScreen() override { engine::Setting::Override("servers.switches", kSwitches); }
};

INSTANTIATE_TEST_SUITE_P(, ARegisteredScreen,
                         testing::Combine(testing::ValuesIn(ScreensToWalk()),
                                          testing::Values(Player::Newcomer, Player::Veteran)),
                         [](const testing::TestParamInfo<std::tuple<RegisteredScreen, Player>>& info) {
                             const RegisteredScreen& screen = std::get<RegisteredScreen>(info.param);
                             return fmt::format(
                                 "{}{}_{}", std::holds_alternative<EMenuType>(screen) ? "Menu_" : "", NameOf(screen),
                                 std::get<Player>(info.param) == Player::Veteran ? "EveryFeatureOpen" : "AsANewcomer");
                         });

}  // namespace

TEST_P(ARegisteredScreen, IsWholeAndReadableInEveryShape) {
    const RegisteredScreen& screen = std::get<RegisteredScreen>(GetParam());
    const Opener* open = std::visit([](auto kind) { return OpenerOf(kind); }, screen);
    ASSERT_TRUE(open) << NameOf(screen) << " is registered, but the walk has no way to open it and names no reason";
    if (const auto awaiting = AwaitingAMend().find(screen); awaiting != AwaitingAMend().end()) {
        GTEST_SKIP() << NameOf(screen) << " awaits a mend: " << awaiting->second;
    }
    game.GoToMainMenu();
    game.AnswerPopups();
    (*open)(game);
    if (HasFatalFailure()) return;
    Photograph("walk-" + NameOf(screen));
    ExpectWholeAndReadable(NameOf(screen));
}

TEST(TheRegisteredScreens, AreEachWalkedOrNamedWithAReason) {
    const auto check = [](auto kind) {
        const auto& reasons = NotWalked<decltype(kind)>();
        const bool walked = OpenerOf(kind) != nullptr;
        const auto reason = reasons.find(kind);
        EXPECT_NE(walked, reason != reasons.end())
            << EnumName(kind) << (walked ? " is walked and also named as not walked" : " is neither walked nor named");
        if (reason != reasons.end()) EXPECT_FALSE(reason->second.empty()) << EnumName(kind);
    };
    for (const EPopupType popup : EnumValues<EPopupType>()) check(popup);
    for (const EMenuType menu : EnumValues<EMenuType>()) check(menu);
    for (const auto& [screen, fault] : AwaitingAMend()) {
        EXPECT_TRUE(std::visit([](auto kind) { return OpenerOf(kind) != nullptr; }, screen))
            << NameOf(screen) << " awaits a mend, but the walk cannot open it";
    }
}
