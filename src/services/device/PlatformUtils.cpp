/*
 * Gathers what is known about the device and works out the screen margins. Instance runs Init
 * once, which asks the native side and Android's package manager, reads the build texts and then
 * corrects the first guess about consoles for particular models. The build texts and margins are
 * static and shared, and the margins are worked out on demand if Init has not done so. Remote
 * configuration can later change the screen ratio that calls for margins, which renews them.
 */
#include "services/device/PlatformUtils.h"

#include <fmt/core.h>

#include <algorithm>

#include "analytics/facade/TarvoAnalytics.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "services/native/TarvoNativeBinding.h"

namespace {

const Setting kPackageName{"app.packageName", "com.tarvo.Gulpy"};

constexpr float kRoundCornerShare = 0.023f;
// In upper case, as m_model is when it is compared with these.
constexpr std::string_view kPixelsWithPhantomJoystick[] = {"PIXEL",      "PIXEL XL", "PIXEL 2",
                                                           "PIXEL 2 XL", "PIXEL 3",  "PIXEL 3 XL"};

}  // namespace

REGISTER(PlatformUtils::PlatformFlag) {
    FIELD(m_enabledPlatform);
    FIELD(m_consoleFlag);
}

REGISTER(PlatformUtils::PlatformFlags) {
    FIELD(m_enableOnAllPlatforms);
    FIELD(m_enabledPlatforms);
}

PlatformUtils& PlatformUtils::Instance() {
    static std::optional<PlatformUtils> instance;
    if (!instance) instance.emplace().Init();  // stored first: an error logged by Init asks for the instance again
    return *instance;
}

// The order matters: IsConsole starts with the native answer, and the later steps override it. The
// Pixel and Amazon checks need the build texts, and the HDMI receiver must wait until IsConsole is
// final. Where the build texts are not read, the maker stays empty and the Amazon check does
// nothing.
void PlatformUtils::Init() {
    IsAndroidPC = false;
    IsAndroidGO = false;
    m_currentPlatform = StoreFlag::GooglePlay;
    IsConsole = TarvoNativeBinding::IsAndroidTVDevice();
    ReadSystemFeatures();
    if (Tarvo::BuildPlatform::IsAndroid()) {
        ReadBuildTexts();
        RecognisePixelPhone();
    }
    RecogniseAmazonDevice();
    SetRoundedScreenCornerFlag();
    if (IsConsole) TarvoNativeBinding::AddHdmiPlugReceiver();

    const std::string installer = TarvoNativeBinding::GetInstallerPackageName(kPackageName.Text());
    TarvoAnalytics::m_InstallerPackageName = installer.empty() ? "unknown" : installer;
}

void PlatformUtils::ReadSystemFeatures() {
    const JavaObject packages = Bridge::CurrentActivity().Call("getPackageManager").AsObject();
    IsAndroidGO = packages.Call("hasSystemFeature", "android.hardware.ram.low").AsBool();
    IsAndroidPC = packages.Call("hasSystemFeature", "com.google.android.play.feature.HPE_EXPERIENCE").AsBool();
    // A PC is not treated as a television, whatever the native check said.
    if (IsAndroidPC) IsConsole = false;
}

void PlatformUtils::ReadBuildTexts() {
    const JavaObject build = Bridge::FindClass("android.os.Build");
    m_manufacturer = Text::ToUpper(build.Get("MANUFACTURER").ToString());
    m_model = Text::ToUpper(build.Get("MODEL").ToString());
    m_device = Text::ToUpper(build.Get("DEVICE").ToString());
    m_product = Text::ToUpper(build.Get("PRODUCT").ToString());
    m_niceDeviceName =
        fmt::format("{} {} {} ({})", m_manufacturer, m_model, m_device, SystemInfo::Current().deviceModel);
}

void PlatformUtils::RecognisePixelPhone() {
    if (m_manufacturer != "GOOGLE" || std::ranges::count(kPixelsWithPhantomJoystick, m_model) == 0) return;
    hack_ignoreJoystick = true;
    mIgnoreJoystickControl = true;
    IsConsole = false;
}

void PlatformUtils::RecogniseAmazonDevice() {
    if (!Text::Contains(m_manufacturer, "AMAZON")) return;
    // Covers the televisions and boxes only, so an Amazon tablet such as "KFSOWI" keeps the value
    // of IsConsole found before. An "AFTM" model passes this test as well as the next and gets all
    // three flags.
    if (m_model == "BUELLER" || m_model == "AEOHY" || Text::Contains(m_model, "AFT")) {
        IsConsole = true;
        IsAmazonConsole = true;
    }
    if (Text::Contains(m_model, "AFTM")) IsAmazonFireStick = true;
}

bool PlatformUtils::FlagsMatchCurrentPlatform(const PlatformFlags& flags) const {
    if (flags.EnableOnAllPlatforms()) return true;
    // With no entry for this store the content is off, so an empty list matches nothing unless all
    // platforms are enabled.
    const auto entry = std::ranges::find(flags.EnabledPlatforms(), m_currentPlatform, &PlatformFlag::EnabledPlatform);
    if (entry == flags.EnabledPlatforms().end()) return false;
    return entry->m_consoleFlag == ConsoleFlag::Both ||
           entry->m_consoleFlag == (IsConsole ? ConsoleFlag::ConsoleOnly : ConsoleFlag::NonConsoleOnly);
}

void PlatformUtils::ObtainAdvertisingId(Action<bool, std::string> callback) const {
    std::string id = "NotAvailable";
    try {
        const JavaObject client = Bridge::FindClass("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        const JavaObject info = client.Call("getAdvertisingIdInfo", Bridge::CurrentActivity()).AsObject();
        id = info.Call("getId").ToString();
        info.Call("isLimitAdTrackingEnabled");
    } catch (const JavaError& error) {
        ZQ::Ads.Error(Concat("Failed to obtain AdvertisingID: ", error));
    }
    // Stands outside the try block, so an error thrown by the callback is not logged as a failure
    // to get the id.
    callback(true, id);
}

bool PlatformUtils::HasMargins() {
    if (!mMargins) SetRoundedScreenCornerFlag();
    return mHasMargins;
}

// Hands out the shared array itself: a caller's change is seen by everyone until the margins are
// next worked out.
PlatformUtils::Margins& PlatformUtils::GetMarginOffsets_LeftRightTopBottom() {
    if (!mMargins) SetRoundedScreenCornerFlag();
    return *mMargins;
}

void PlatformUtils::SetRoundedScreenCornerFlag() {
    const Vector2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    const auto whole = [](float pixels) { return static_cast<int16_t>(pixels); };
    auto& [left, right, top, bottom] = mMargins.emplace();
    left = whole(safe.x);
    right = whole(std::max(0.0f, screen.x - safe.width));
    top = whole(safe.y);
    bottom = whole(std::max(0.0f, screen.y - safe.height));

    // Either a long screen or any inset is enough. 2400 by 1080 has a ratio of 2.22 and passes
    // 1.95 even without insets, and its sides then become 55 pixels, 0.023 of 2400. 1920 by 1080,
    // at 1.78 and without insets, keeps zero margins.
    mHasMargins = screen.x / screen.y >= MIN_ASPECT_RATIO_TO_SUPPORT_ROUND_CORNERS || left + right + top + bottom > 0;
    if (mHasMargins) {
        left = std::max(left, whole(screen.x * kRoundCornerShare));
        right = std::max(right, whole(screen.y * kRoundCornerShare));
    }
    // Both sides take the larger value, so the layout stays centred whichever side has the
    // cut-out. Top and bottom keep their own values.
    left = right = std::max(left, right);
}

void PlatformUtils::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    const std::string text = provider.GetVariableString("PlatformUtils.MinScreenRatioForRoundCorners", "");
    if (text.empty()) return;
    const float ratio = TryParseFloat(text, NumberStyle::Any).value_or(0);
    // Margins are renewed only for a new ratio. With 2.3, a 2400 by 1080 screen without insets
    // loses its margins.
    if (ratio == MIN_ASPECT_RATIO_TO_SUPPORT_ROUND_CORNERS) return;
    MIN_ASPECT_RATIO_TO_SUPPORT_ROUND_CORNERS = ratio;
    SetRoundedScreenCornerFlag();
}

std::string PlatformUtils::PackageName() { return kPackageName.Text(); }
