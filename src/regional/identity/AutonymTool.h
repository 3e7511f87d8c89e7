#pragma once

#include <string_view>

namespace engine {
class DateTime;
}

namespace QRV::AutonymTool {

/// A name without blanks that is neither all Latin letters nor all digits.
bool IsValidName(std::string_view name);
/// An 18-character resident identity number: a province-level code, a real birth date within the last 100 years
/// before `today`, and the check character of ISO 7064 MOD 11-2.
bool IsValidIdNumber(std::string_view number, const engine::DateTime& today);
/// The whole years since the birth date of a valid identity number.
int AgeOn(std::string_view number, const engine::DateTime& today);

}  // namespace QRV::AutonymTool
