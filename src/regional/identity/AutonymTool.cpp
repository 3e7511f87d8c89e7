/*
 * Checks a typed name and identity number without asking any service, and works out an age from
 * the number. In IsValidIdNumber the length and digit test comes first, because the later steps
 * slice the number at fixed places and read the slices as digits. AgeOn tests nothing, so give it
 * only a number that has passed.
 */
#include "regional/identity/AutonymTool.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/DateTime.h"

namespace QRV::AutonymTool {

using engine::DateTime;
namespace {

constexpr size_t kIdLength = 18;
constexpr int kMostYears = 100;
constexpr std::array<int, 17> kWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";
constexpr std::array<std::pair<int, int>, 7> kProvinceRanges = {
    {{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54}, {61, 65}, {81, 83}}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

bool IsProvince(int code) {
    return std::ranges::any_of(kProvinceRanges,
                               [code](auto range) { return code >= range.first && code <= range.second; });
}

bool IsBirthDate(int year, int month, int day, const DateTime& today) {
    // These bounds go first, so DaysInMonth gets a month from 1 to 12 and a year of at least 1.
    if (month < 1 || month > 12 || year < 1) return false;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return false;
    const DateTime birth(year, month, day);
    // With today at 2024-06-15, a birth on 1924-06-16 passes and one on 1924-06-15 fails; a birth
    // today passes.
    return birth <= today.Date() && birth > today.Date().AddYears(-kMostYears);
}

}  // namespace

bool IsValidName(std::string_view name) {
    if (name.empty() || std::ranges::any_of(name, [](char c) { return c == ' ' || c == '\t'; })) return false;
    // Tested byte by byte, so a UTF-8 Chinese name passes, and so does a mix such as "a1".
    return !std::ranges::all_of(name, IsLatin) && !std::ranges::all_of(name, IsDigit);
}

bool IsValidIdNumber(std::string_view number, const DateTime& today) {
    if (number.size() != kIdLength || !std::all_of(number.begin(), number.end() - 1, IsDigit)) return false;
    if (!IsProvince(Number(number.substr(0, 2)))) return false;
    if (!IsBirthDate(Number(number.substr(6, 4)), Number(number.substr(10, 2)), Number(number.substr(12, 2)), today)) {
        return false;
    }
    int sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) sum += (number[i] - '0') * kWeights[i];
    // A sum that leaves 2 calls for 'X', at index 2 of the table; one that leaves 0 calls for '1'.
    // A small x passes too.
    return std::toupper(static_cast<unsigned char>(number.back())) == kCheckCharacters[sum % 11];
}

int AgeOn(std::string_view number, const DateTime& today) {
    const DateTime birth(Number(number.substr(6, 4)), Number(number.substr(10, 2)), Number(number.substr(12, 2)));
    int age = today.Year() - birth.Year();
    // Born 2010-08-20, on 2024-06-15: the years give 14, but that birthday is still ahead, so 13.
    if (birth.AddYears(age) > today.Date()) --age;
    return age;
}

}  // namespace QRV::AutonymTool
