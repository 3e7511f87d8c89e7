#pragma once

namespace engine {

/// A space, tab or line end: it draws nothing and may hang beyond the end of a line.
bool IsBlankCharacter(char32_t character);
/// Chinese and its kin, which need no space between words.
bool IsIdeographic(char32_t character);
/// A Chinese comma, full stop or the like, after which a line ends best.
bool EndsClause(char32_t character);
/// Whether a line may end between these two.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
