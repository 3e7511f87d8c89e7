/*
 * Loads menu templates by type, swaps the one current menu, and keeps CurrentMenuType and
 * m_currentMenu in step with the menu layer. An open loads the template, closes the old menu,
 * records the new type, then places the copy and tells the flow manager. The blocking and
 * asynchronous paths share the steps after loading, but only the asynchronous one uses the
 * template cache. Typed openers add setup, funnel reports or carousel changes for particular
 * menus.
 */
#include "ui/framework/MenuManager.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "frontend/mainmenu/UIMenu_FirstRun.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/photo/UIMenu_Photo.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuLoadingSpinner.h"
#include "ui/framework/UIMenu.h"

using TarvoAnalytics::FUNNEL_STEPS;

namespace {

// Holds the types whose path is not simply MENUS_PATH followed by the type's name. For a type not
// listed here, renaming the enum value also changes the path that is loaded.
const std::map<EMenuType, std::string_view> kOtherPaths = {
    {EMenuType::LoadingSpinner, "UIPrefabs/Menus/Menu_loading_spinner"},
    {EMenuType::FirstRun, "UIPrefabs/Menus/Menu_firstRun"},
    {EMenuType::Main, "UIPrefabs/Menus/Menu_main"},
    {EMenuType::Photo, "UIPrefabs/Menus/Menu_photo"},
    {EMenuType::ReduvIvudirod, "UIPrefabs/Menus/Menu_HegemonyRoad"},
};

std::string NotFound(EMenuType menuType) {
    return Concat("Prefab for Menu '", menuType, "' NOT FOUND: '", MenuManager::GetMenuTemplateName(menuType),
                  ".prefab'");
}

Handle<UIMenu_Main> SetUpMainMenu(const Handle<UIMenu>& opened, SharkType sharkType, bool isSharkDiscount) {
    const Handle<UIMenu_Main> menu = opened->GetComponent<UIMenu_Main>();
    menu->Setup(sharkType, isSharkDiscount);
    TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::UpgradeScreenOpen);
    return menu;
}

}  // namespace

std::string MenuManager::GetMenuTemplateName(EMenuType menuType) {
    const auto other = kOtherPaths.find(menuType);
    return other != kOtherPaths.end() ? std::string(other->second) : Concat(MENUS_PATH, menuType);
}

// A missing template is logged and returned as an empty handle, whereas GetMenuTemplateAsync
// throws.
Handle<GameObject> MenuManager::GetMenuTemplate(EMenuType menuType) {
    const Handle<GameObject> source = Resources::Load<GameObject>(GetMenuTemplateName(menuType));
    if (!source) Log::Error(NotFound(menuType));
    return source;
}

Task<Handle<GameObject>> MenuManager::GetMenuTemplateAsync(EMenuType menuType) {
    const std::string path = GetMenuTemplateName(menuType);
    // Only successful loads are stored, so a failed path is tried again on the next call.
    if (const auto cached = _templatesByName.find(path); cached != _templatesByName.end()) co_return cached->second;
    const Handle<GameObject> source = co_await Resources::LoadAsync<GameObject>(path);
    if (!source) throw std::runtime_error(NotFound(menuType));
    _templatesByName[path] = source;
    co_return source;
}

Handle<UIMenu> MenuManager::OpenMenu(EMenuType menuType) {
    // Loaded first, so that a missing template fails the open without leaving an empty screen behind.
    const Handle<GameObject> source = GetMenuTemplate(menuType);
    if (!source) throw NullError("the template of a menu is missing");
    ReplaceMenuType(menuType);
    return PlaceMenu(menuType, source);
}

Task<Handle<UIMenu>> MenuManager::OpenMenuAsync(EMenuType menuType) {
    const Handle<GameObject> source = co_await GetMenuTemplateAsync(menuType);
    // Gives up control once more before the swap, even for a cached template. Until
    // ReplaceMenuType runs, the old menu stays open and CurrentMenuType still names it.
    co_await Yield();
    ReplaceMenuType(menuType);
    co_return PlaceMenu(menuType, source);
}

void MenuManager::ReplaceMenuType(EMenuType menuType) {
    GUIRoot::Instance()->CleanMenuLayer();
    if (CurrentMenuType != EMenuType::None) CloseMenu();
    // Must follow CloseMenu, which resets the type to None.
    CurrentMenuType = menuType;
}

// Expects ReplaceMenuType to have run for the same type. The flow manager is told before
// m_currentMenu is set, so its handler cannot yet reach the new menu through that field.
Handle<UIMenu> MenuManager::PlaceMenu(EMenuType menuType, const Handle<GameObject>& source) {
    const Handle<GameObject> object = GUIRoot::Instance()->SetMenuLayer(source, true);
    if (Rozu::_FlowManager) Rozu::_FlowManager->OnMenuOpenned(menuType);
    m_currentMenu = object->GetComponent<UIMenu>();
    return m_currentMenu;
}

void MenuManager::CloseMenu() {
    GUIRoot::Instance()->CleanMenuLayer();
    // The menu can still be called here because the layer's objects go only at the end of the
    // frame. Clearing both fields afterwards keeps a second CloseMenu from notifying the same menu
    // twice.
    if (CurrentMenuType != EMenuType::None && m_currentMenu) m_currentMenu->OnMenuClosed();
    m_currentMenu = nullptr;
    CurrentMenuType = EMenuType::None;
}

// The two ejectUIFun calls come after the menu is placed and set up; OpenMainMenuAsync ends with
// the setup.
Handle<UIMenu_Main> MenuManager::OpenMainMenu(SharkType sharkType, bool isSharkDiscount) {
    const Handle<UIMenu_Main> menu = SetUpMainMenu(OpenMenu(EMenuType::Main), sharkType, isSharkDiscount);
    FirstchargeUIManager::Instance()->ejectUIFun();
    QRVOnMainMenuOpenManager::Instance()->ejectUIFun();
    return menu;
}

Task<Handle<UIMenu_Main>> MenuManager::OpenMainMenuAsync(SharkType sharkType, bool isSharkDiscount) {
    const Handle<UIMenu> menu = co_await OpenMenuAsync(EMenuType::Main);
    co_return SetUpMainMenu(menu, sharkType, isSharkDiscount);
}

Handle<UIMenu_FirstRun> MenuManager::OpenMenuFirstRun() {
    const Handle<UIMenu_FirstRun> menu = OpenMenu(EMenuType::FirstRun)->GetComponent<UIMenu_FirstRun>();
    TarvoAnalytics::ReportFirstTimeFunnelStage(FUNNEL_STEPS::MainMenuOpen);
    return menu;
}

Handle<Tarvo::MenuLoadingSpinner> MenuManager::OpenLoadingSpinner() {
    // A spinner that has begun to hide no longer counts as live, so a call during its fade creates
    // a new one.
    if (const auto live = Tarvo::MenuLoadingSpinner::Instance()) return live;
    const Handle<GameObject> source = GetMenuTemplate(EMenuType::LoadingSpinner);
    return GUIRoot::Instance()->SetLoadingSpinnerLayer(source)->GetComponent<Tarvo::MenuLoadingSpinner>();
}

void MenuManager::OpenPhotoMenu(EMenuType fromMenu) {
    // The origin is stored once the menu has been placed, so code that runs during its creation
    // does not see it.
    OpenMenu(EMenuType::Photo)->GetComponent<UIMenu_Photo>()->m_lastMenuType = fromMenu;
}

void MenuManager::OpenSuperSharksMenu() {
    if (const auto carousel = SharksCarouselManager::Instance()) carousel->ActivateSharks(SharkType::none, false);
    OpenMenu(EMenuType::ReduvIvudirod);
}

void MenuManager::showSharkCarousel(bool show) {
    // Does nothing when there is no carousel.
    if (const auto carousel = SharksCarouselManager::Instance()) carousel->SetCarouselActive(show);
}
