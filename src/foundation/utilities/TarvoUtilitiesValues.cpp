/*
 * Turns dotted versions, times, byte counts, colours and texts into other forms, and adds a
 * guarded call and a wrapped remainder. The functions keep no state between calls, so their order
 * is free. The version functions build on `ParseBundleVersion`, and differ in how they treat a
 * wrong number of parts: zeros with a warning, or a throw. Texts are cut and walked by character,
 * while offsets count bytes.
 */
#include "foundation/utilities/TarvoUtilitiesValues.h"

#include "engine/core/Log.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/extensions/IntExtensions.h"
#include "foundation/logging/Debug.h"
#include "foundation/unions/ErrorMessage.h"

namespace Tarvo::TarvoUtilities {
namespace {

constexpr int kVersionParts = 3;
constexpr int kTruncatedLength = 10;

// The check comes first because `operator[]` on a vector does not look at its bounds.
int VersionPart(const std::vector<int>& version, int index) {
    ArrayExtensions::CheckIndex(version, index);
    return version[index];
}

}  // namespace

std::vector<int> ParseBundleVersion(std::string_view bundleVersion) { return StringToArray<int>(bundleVersion, '.'); }

std::vector<int> ParseBundleVersionTarvo(std::string_view bundleVersion) {
    // Only the count is tested here. "1.2" gives zeros and a warning, but "1.x.3" has three parts
    // and still throws while parsing.
    if (Text::Split(bundleVersion, '.').size() == kVersionParts) return ParseBundleVersion(bundleVersion);
    Debug::LogWarning(Concat("Couldn't parse loaded bundle version: ", bundleVersion));
    return std::vector<int>(kVersionParts);
}

int CompareBundleVersionsTarvo(std::string_view compareVersion, std::string_view baseVersion) {
    std::vector<int> compared = ParseBundleVersion(compareVersion);
    std::vector<int> base = ParseBundleVersion(baseVersion);
    // The first difference decides, so "1.2" against "2" gives -1 without touching the missing
    // parts, while "1.2" against "1.2.0" throws at the third. A fourth part is not compared.
    for (int i = 0; i < kVersionParts; ++i) {
        if (VersionPart(compared, i) != VersionPart(base, i)) return compared[i] < base[i] ? -1 : 1;
    }
    return 0;
}

std::string formatBundleVersions(std::string_view bundleVersion) {
    std::vector<int> parts = ParseBundleVersion(bundleVersion);
    // Three parts gain a 0 as the fourth, which the pattern needs. Two parts stay two and fail the
    // check below.
    if (parts.size() == kVersionParts) parts.push_back(0);
    ArrayExtensions::CheckIndex(parts, kVersionParts);
    return FormatList("{0:00}{1:00}{2:00}{3:00}", parts);
}

DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp) { return DateTime::FromUnixSeconds(unixTimeStamp); }

int64_t DateTimeToUnixTimeStamp(DateTime dateTime) { return dateTime.ToUniversalTime().ToUnixSeconds(); }

std::string FormatSeconds(int64_t elapsed) {
    // Hours do not roll over into days: 3725 gives "01:02:05", and 90000 gives "25:00:00".
    int64_t hours = elapsed / 3600;
    int64_t minutes = elapsed % 3600 / 60;
    int64_t seconds = elapsed % 60;
    if (hours == 0) return Format("{0:00}:{1:00}", minutes, seconds);
    return Format("{0:00}:{1:00}:{2:00}", hours, minutes, seconds);
}

bool InternetReachable(bool /*logResult*/) {
    return SystemInfo::Current().internetReachability != NetworkReachability::NotReachable;
}

std::string BytesToString(int64_t byteCount) {
    constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    constexpr double kUnitStep = 1024;
    auto size = static_cast<double>(byteCount);
    int unit = 0;
    // The largest 64-bit count is about 8 EB, so `unit` stays inside the table. Rounding comes
    // after the loop, so 1048575 shows as 1024KB, not 1MB.
    for (; std::abs(size) >= kUnitStep; ++unit) size /= kUnitStep;
    return Concat(Round(size, 1), kUnits[unit]);
}

Color HexToColor(std::string_view hex) { return Color::TryParse(hex).value_or(Color::kWhite); }

bool IsCharacter(int point) {
    constexpr int kReservedFirst = 0xFDD0;
    constexpr int kReservedLast = 0xFDEF;
    constexpr int kPlaneEnd = 0xFFFE;  // this and the next, in every plane
    // The mask drops the lowest bit and the plane number, so one comparison catches both ends:
    // 0x1FFFE and 0x1FFFF each give 0xFFFE.
    return point < kReservedFirst || (point > kReservedLast && (point & kPlaneEnd) != kPlaneEnd);
}

std::string ReplaceNonCharacters(std::string_view aString, char replacement) {
    std::string cleaned;
    // `DecodeNext` moves `offset` on, so the loop has no step of its own. A rejected character of
    // several bytes becomes a single `replacement`.
    for (size_t offset = 0; offset < aString.size();) {
        size_t start = offset;
        if (IsCharacter(static_cast<int>(Text::DecodeNext(aString, offset)))) {
            cleaned += aString.substr(start, offset - start);
        } else {
            cleaned += replacement;
        }
    }
    return cleaned;
}

std::string ConvertBracketColorTagsToRichText(std::string_view text) {
    // The closing tag must go first, or the general bracket rule would turn "[-]" into
    // "<color=#->".
    return Text::Replace(Text::Replace(Text::Replace(text, "[-]", "</color>"), "[", "<color=#"), "]", ">");
}

std::string SHA1Hash(std::string_view input) { return Text::ToUpper(Encoding::ToHex(Crypto::Sha1(input))); }

LazySequence<std::string> Split(std::string str, int chunkSize) {
    // Checked outside the lambdas, so a bad size throws at the call and not when the first piece
    // is read.
    if (chunkSize < 1) throw RangeError("A piece must hold at least one character");
    return LazySequence<std::string>([str = std::move(str), chunkSize] {
        // Each generator owns its text and offset, so it outlives the caller's string and starts
        // from the beginning. An empty text gives no pieces.
        return [str, chunkSize, offset = size_t{0}]() mutable -> std::optional<std::string> {
            if (offset == str.size()) return std::nullopt;
            std::string piece = Text::Left(std::string_view(str).substr(offset), chunkSize);
            offset += piece.size();
            return piece;
        };
    });
}

ValueMap TruncateStrings(const ValueMap& data) {
    // Working on a copy leaves the caller's map unchanged. Lists are not entered, so texts inside
    // them keep their length.
    ValueMap truncated = data;
    for (auto& [key, value] : truncated) {
        if (value.IsString()) value = Text::Left(value.AsString(), kTruncatedLength);
        if (value.IsMap()) value = TruncateStrings(value.AsMap());
    }
    return truncated;
}

void CallSafely(std::string_view name, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error(Concat("Caught exception while calling: ", name, " : ", ErrorMessage(error, true)));
    }
}

float Mod(float val, float mod) {
    // `fmod` keeps the sign of `val`: for -1 and 5 it gives -1, which the next line lifts to 4.
    float remainder = std::fmod(val, mod);
    return remainder < 0 ? remainder + mod : remainder;
}

int Mod(int val, int mod) {
    // The sum is formed in 64 bits, so adding `mod` cannot overflow.
    int64_t remainder = IntExtensions::Remainder(val, mod);
    return static_cast<int>(remainder < 0 ? remainder + mod : remainder);
}

}  // namespace Tarvo::TarvoUtilities
