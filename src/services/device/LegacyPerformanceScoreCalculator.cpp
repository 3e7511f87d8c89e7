/*
 * Picks a tier from the maker and model texts that Android reports, using a table of known
 * devices. An Amazon model that is not listed can still be placed by a part of its name. For
 * anything else the processor count and the memory decide. Calculate joins the two ways, and
 * nothing is kept between calls, so the same device gives the same answer each time.
 */
#include "services/device/LegacyPerformanceScoreCalculator.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Text.h"
#include "engine/platform/SystemInfo.h"
#include "services/device/DeviceInfo.h"

namespace Tarvo::LegacyPerformanceScoreCalculator {
namespace {

using enum DeviceQuality;

// Least values for Medium and High. A tier needs both its processor count and its memory, so one
// strong value does not make up for a weak one.
constexpr int kMediumProcessors = 2;
constexpr int kMediumMegabytes = 500;
constexpr int kHighProcessors = 4;
constexpr int kHighMegabytes = 1000;

// One maker may have several rows, one for each tier. The views point at string literals, which
// live as long as the program, so rows can be copied and dropped freely.
struct KnownModels {
    std::string_view manufacturer;
    DeviceQuality quality;
    std::vector<std::string_view> models;
};

/// Each manufacturer's rows go from the lowest tier up. Names match in their exact case only.
std::vector<KnownModels> Table() {
    // clang-format off
    return {
        {"AMAZON", Medium, {"KFSOWI", "NEXUS PLAYER", "AFTT"}},
        {"AMAZON", High, {"BUELLER"}},
        {"AMAZON", Ultra, {"KFSAWA", "KFMEWI", "KFTBWI"}},
        {"SAMSUNG", Low, {"GALAXY NEXUS"}},
        {"SAMSUNG", Medium, {
            "GT-I9100", "GT-I9300", "403SC", "SM-T231", "SM-T232", "SM-T235", "SM-T235Y", "SM-T237P", "SM-T237V",
            "SM-T239", "SM-T2397", "SM-T239M", "SM-T239C", "SM-T230", "SM-T230NY", "SM-T230X", "SM-T230NT",
            "SM-T230NU", "SM-A505FN", "SM-T560",
        }},
        {"SAMSUNG", High, {
            "NEXUS 10", "SC-04E", "GT-I9500", "SCH-I959", "SHV-E300K", "SHV-E300L", "SHV-E300S", "GT-I9505",
            "GT-I9508", "GT-I9508C", "SGH-I337M", "SGH-M919V", "SCH-R970C", "SCH-R970X", "SCH-I545L", "SPH-L720T",
            "SPH-L720", "SM-S975L", "SGH-S970G", "SGH-M919", "SCH-R970", "SCH-I545", "SCH-I545PP", "GT-I9507",
            "GT-I9507V", "GT-I9515", "GT-I9515L", "GT-I9505X", "GT-I9508V", "GT-I9506", "SHV-E330K", "SHV-E330L",
            "SAMSUNG-SGH-I337Z", "SAMSUNG-SGH-I337", "SC-02F", "SCL22", "SM-N900", "SM-N9000Q", "SM-N9005", "SM-N9006",
            "SM-N9007", "SM-N9008V", "SM-N9009", "SM-N900U", "SM-N900W8", "SM-N900K", "SM-N900L", "SM-N900S",
            "SM-N900P", "SM-N900T", "SM-N900R4", "SM-N900V", "SAMSUNG-SM-N900A",
        }},
        {"SAMSUNG", Ultra, {
            "SM-G920F", "SM-G920I", "SM-G920X", "SM-G920R7", "SM-G920W8", "SM-G9200", "SM-G9208", "SM-G9209",
            "SM-G920K", "SM-G920L", "SM-G920R6", "SM-G920T1", "SM-G920S", "SM-G920P", "SM-S906L", "SM-G920T",
            "SM-G920R4", "SM-G920V", "SAMSUNG-SM-G920AZ", "SAMSUNG-SM-G920A", "404SC", "SCV31", "SM-G925F", "SM-G925I",
            "SM-G925X", "SM-G925R7", "SM-G925W8", "SM-G9250", "SM-G925K", "SM-G925L", "SM-G925R6", "SM-G925S",
            "SM-G925P", "SM-G925T", "SM-G925R4", "SM-G925V", "SAMSUNG-SM-G925A", "SM-G9287", "SM-G9287C", "SM-G928C",
            "SM-G928F", "SM-G928G", "SM-G928I", "SM-G928X", "SM-G928W8", "SM-G9280", "SM-G928K", "SM-G928N0",
            "SM-G928L", "SM-G928S", "SM-G928P", "SM-G928T", "SM-G928V", "SAMSUNG-SM-G928A", "NEXUS 6", "SM-N920F",
            "SM-N920G", "SM-N920I", "SM-N920X", "SM-N920R7", "SM-N920W8", "SM-N9200", "SM-N9208", "SM-N920K",
            "SM-N920L", "SM-N920R6", "SM-N920S", "SM-N920P", "SM-N920T", "SM-N920R4", "SM-N920V", "SM-G550FY",
            "SM-G5500", "SM-G600FY", "SM-G6000", "YP-GB70", "YP-GS1", "YP-GB1", "YP-G1", "SAMSUNG-SM-N920A", "YP-GI1",
            "YP-G70", "YP-GP1", "YP-G50", "GT-S5300", "GT-S5300B", "GT-S5300L", "GT-S5302", "GT-S5302B", "GT-S5301",
            "GT-S5303", "GT-S5312", "GT-S5312B", "GT-S5312L", "GT-S5310", "GT-S5310B", "GT-S5310E", "GT-S5310G",
            "SM-G906S", "SM-G870F", "SM-G870W", "SM-G900FD", "SM-G900FG", "SM-G860P", "SM-G901F", "SM-G800H",
            "SM-G800F", "SM-G800Y", "SM-G800R4", "SM-G903F", "SM-G903M", "SM-G903W", "SM-G800HQ", "SM-G800M",
            "SM-G800X", "SAMSUNG-SM-G870A", "SAMSUNG-SM-G800A", "SM-G930F", "SM-G930X", "SM-G930W8", "SM-G930K",
            "SM-G930L", "SM-G930S", "SM-G9300", "SM-G9308", "SM-G930R6", "SM-G930T1", "SM-G930P", "SM-G930T",
            "SM-G930R4", "SM-G930V", "SM-G935F", "SM-G935X", "SM-G935W8", "SM-G935K", "SM-G935L", "SM-G935S",
            "SM-G9350", "SM-G935P", "SM-G935T", "SM-G935R4", "SM-G935V", "SAMSUNG-SM-G930AZ", "SAMSUNG-SM-G930A",
            "SAMSUNG-SM-G935A", "SM-G950A", "SM-G950T", "SM-G950P", "SM-G950R4", "SM-G950V", "SM-G950W8", "SM-G950F",
            "SM-G950FD", "SM-G950L", "SM-G950K", "SM-G950S", "SM-G9500", "SM-G9508", "SM-G9509", "SM-G955A",
            "SM-G955T", "SM-G955P", "SM-G955R4", "SM-G955V", "SM-G955W8", "SM-G955F", "SM-G955FD", "SM-G955L",
            "SM-G955K", "SM-G955S", "SM-G9550", "SM-G9558", "SM-G9559",
        }},
        {"GOOGLE", Ultra, {"PIXEL", "PIXEL C", "PIXEL XL"}},
        {"HTC", Medium, {"DESIRE HD"}},
        {"HTC", Ultra, {
            "HTC 0P6B900", "HTC One_M8 Eye", "HTC 0P6B9", "HTC M8w", "HTC One_M8", "HTC_0P6B", "HTC_0P6B6", "HTC_M8x",
            "HTC One_M8 dual sim", "HTC M8d", "831C", "HTC6525LVW", "HTC M8e", "HTC One 801e", "HTC One 801s",
        }},
        {"LGE", High, {"NEXUS 4", "NEXUS 5"}},
        {"LGE", Ultra, {
            "AS985", "LG-AS990", "LG-D850", "LG-D851", "LG-D852", "LG-D852G", "LG-D855", "LG-D856", "LG-D857",
            "LG-D858", "LG-D858HK", "LG-D859", "LG-F400K", "LG-F400L", "LG-F400S", "LGL24", "LGLS990", "LGUS990",
            "LGV31", "VS985 4G", "LG-H221", "LG-H221AR", "LG-F670K", "LG-F670L", "LG-F670S", "LG-K420", "LG-K410",
            "LG-K430", "LG-K120", "LG-X210", "LGL39C", "LG-D380", "LG-D385", "LG-D370", "LG-D373", "LG-D375",
            "LG-D375AR", "LG-H345", "LG-H320", "LG-H324", "LG-H326", "LG-H815", "LG-H815TR", "LG-H815T", "LG-H815P",
            "LG-H812", "LG-H810", "LG-H811", "LG-H820", "LG-H830", "LG-H840", "LG-H848", "LG-H850", "LG-H860", "VS987",
            "LS992",
        }},
        {"MOTOROLA", Medium, {"XT1068"}},
        {"MOTOROLA", Ultra, {"XT1039", "XT1040", "XT1053", "NEXUS 6"}},
        {"ASUS", High, {"NEXUS 7"}},
        {"SONY", High, {"E6533"}},
        {"SONY", Ultra, {
            "D6503", "SGP621", "SGP641", "E6553", "LT28i", "SK17a", "ST23a", "ST23i", "MT25i",
        }},
    };
    // clang-format on
}

// Returns nothing when the model is unknown, which lets the caller tell "not listed" from a real
// Low. Empty texts, as left by a failed read, match no row and end there too. The table is built
// anew on each call and lives until the loop ends; the tier is returned by value, so nothing
// refers to it afterwards.
std::optional<DeviceQuality> QualityOfModel(std::string_view manufacturer, std::string_view model) {
    for (const KnownModels& row : Table()) {
        // Maker and model must both match in full. The maker matters because "NEXUS 6" stands
        // under both SAMSUNG and MOTOROLA, and "NEXUS 5X" from LGE is not taken for "NEXUS 5". The
        // first matching row wins, so a model listed twice for one maker would get the tier of the
        // earlier row.
        if (row.manufacturer == manufacturer && std::ranges::count(row.models, model) > 0) return row.quality;
    }
    // Comes after the table so that listed models keep their own tier: "AFTT" is Medium there, but
    // would come out as High here.
    if (manufacturer == "AMAZON" && engine::Text::Contains(model, "AFT")) {
        // "AFTM" also contains "AFT", so the narrower text has to be tested for: "AFTMM" gives
        // Medium, "AFTS" gives High. Amazon models without "AFT" go on to the hardware check.
        return engine::Text::Contains(model, "AFTM") ? Medium : High;
    }
    return std::nullopt;
}

DeviceQuality QualityOfHardware() {
    const engine::SystemInfo& system = engine::SystemInfo::Current();
    const auto has = [&](int processors, int megabytes) {
        // A count of 0 is taken as unknown and passes, leaving the decision to the memory: 0
        // processors with 2000 MB give High. The memory has no such exception, so 0 MB gives Low.
        const bool countIsUnknown = system.processorCount == 0;
        return (countIsUnknown || system.processorCount >= processors) && system.systemMemorySize >= megabytes;
    };
    // The stronger tier is tried first, since a device fit for High also passes the test for
    // Medium. Eight processors with 800 MB miss High by their memory and give Medium; one
    // processor with 3000 MB gives Low.
    if (has(kHighProcessors, kHighMegabytes)) return High;
    return has(kMediumProcessors, kMediumMegabytes) ? Medium : Low;
}

}  // namespace

DeviceQuality Calculate() {
    // The argument of value_or is worked out before the call, so the hardware is read for listed
    // models as well and the result then dropped. That is harmless as long as QualityOfHardware
    // only reads. A listed tier wins even where the hardware would give another one.
    return QualityOfModel(AndroidDeviceInfo::GetManufacturer(), AndroidDeviceInfo::GetMarketingName())
        .value_or(QualityOfHardware());
}

}  // namespace Tarvo::LegacyPerformanceScoreCalculator
