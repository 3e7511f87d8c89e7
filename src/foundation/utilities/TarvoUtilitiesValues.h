#pragma once

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"
#include "foundation/collections/ArrayExtensions.h"
#include "foundation/collections/LazySequence.h"
#include "foundation/utilities/TextForm.h"

/// Versions, times, texts and arrays.
namespace Tarvo::TarvoUtilities {

/// The numbers between the full stops. Throws `FormatError` for a part that is not one.
std::vector<int> ParseBundleVersion(std::string_view bundleVersion);
/// The same, but gives three zeros unless there are exactly three parts.
std::vector<int> ParseBundleVersionTarvo(std::string_view bundleVersion);
/// -1, 0 or 1, by the first three parts. Throws `RangeError` when it needs a part that is missing.
int CompareBundleVersionsTarvo(std::string_view compareVersion, std::string_view baseVersion);
inline int CompareBundleVersions(std::string_view compareVersion, std::string_view baseVersion) {
    return CompareBundleVersionsTarvo(compareVersion, baseVersion);
}
/// "1.2.3" gives "01020300".
std::string formatBundleVersions(std::string_view bundleVersion);

inline constexpr DateTime UnixEpoch = DateTime::UnixEpoch();
DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
/// A date that is not marked as UTC is taken as local.
int64_t DateTimeToUnixTimeStamp(DateTime dateTime);
/// "59:59", and from an hour on "01:00:00".
std::string FormatSeconds(int64_t elapsed);

bool InternetReachable(bool logResult = false);
inline bool InternetReachableTarvo(bool logResult = false) { return InternetReachable(logResult); }

/// Such as "1.5KB".
std::string BytesToString(int64_t byteCount);
/// Reads "RRGGBBAA" and the other forms of `Color::TryParse`. What it cannot read is white.
Color HexToColor(std::string_view hex);
/// False for the code points that Unicode reserves as noncharacters.
bool IsCharacter(int point);
std::string ReplaceNonCharacters(std::string_view aString, char replacement);
/// "[FF0000]red[-]" gives "<color=#FF0000>red</color>". Any other square bracket is converted too.
std::string ConvertBracketColorTagsToRichText(std::string_view text);
/// Forty upper-case hexadecimal digits.
std::string SHA1Hash(std::string_view input);
/// Pieces of `chunkSize` characters; the last may be shorter. Throws `RangeError` for a size below 1.
LazySequence<std::string> Split(std::string str, int chunkSize);
/// A copy for logs, with the texts in it and in its nested maps cut short.
ValueMap TruncateStrings(const ValueMap& data);

/// Logs what the action throws, and returns normally.
void CallSafely(std::string_view name, const std::function<void()>& action);

/// A remainder that is not negative for a positive `mod`. The int form takes a `mod` of 0.
float Mod(float val, float mod);
int Mod(int val, int mod);

template <class Array>
std::string ArrayToString(const Array& array) {
    std::vector<std::string> texts;
    for (const auto& element : array) texts.push_back(TextForm(element));
    return Text::Join(",", texts);
}

/// Takes each element as a `T` without converting; one of another kind throws `CastError`. Null gives the default.
template <class T>
std::vector<T> ToList(const ValueList& list) {
    const Value wanted = T();
    std::vector<T> elements;
    elements.reserve(list.size());
    for (const Value& element : list) {
        bool fits = element.IsNull() || wanted.IsNull() || element.GetKind() == wanted.GetKind();
        if (!fits) throw CastError(Format("Expected {0}, but found {1}", wanted.KindName(), element.KindName()));
        elements.push_back(element.To<T>());
    }
    return elements;
}

/// Throws `FormatError` for a part that does not convert.
template <class T>
std::vector<T> StringToArray(std::string_view value, char separator) {
    std::vector<T> elements;
    for (const std::string& part : Text::Split(value, separator)) elements.push_back(Value(part).To<T>());
    return elements;
}

/// Throws `RangeError` for an empty array.
template <class Array>
auto Rand(const Array& array) {
    int index = Random::Range(0, static_cast<int>(std::size(array)));
    ArrayExtensions::CheckIndex(array, index);
    return array[index];
}

template <class T>
void ShuffleList(std::vector<T>& list) {
    auto count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw RangeError("The piece lies outside the array");
    return {data.begin() + index, data.begin() + index + length};
}

/// A map's values, in its own order.
template <class Map>
std::vector<typename Map::mapped_type> ToArray(const Map& dictionary) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : dictionary) values.push_back(entry.second);
    return values;
}

}  // namespace Tarvo::TarvoUtilities
