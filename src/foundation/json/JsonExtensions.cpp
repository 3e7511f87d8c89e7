/*
 * Adds or removes the backslash before double quotes by plain text replacement, without parsing
 * the JSON around them.
 */
#include "foundation/json/JsonExtensions.h"

#include "engine/core/Text.h"

namespace Tarvo::JsonExtensions {

std::string AddEscapeCharacters(std::string_view json) { return engine::Text::Replace(json, R"(")", R"(\")"); }

std::string RemoveEscapeCharacters(std::string_view text) { return engine::Text::Replace(text, R"(\")", R"(")"); }

}  // namespace Tarvo::JsonExtensions
