#pragma once

#include <cctype>
#include <functional>
#include <string_view>

#include "engine/models/geometry/Noise.h"
#include "engine/resources/Data.h"

namespace engine::models {

inline bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_'; }

/// Works out a formula such as `0.2 * ($girth + sin(90 * $t))`. Fails on a faulty one, and on a result that is not
/// finite.
float EvaluateFormula(const Data& formula, Dice& dice, const std::function<float(std::string_view)>& parameter);

}  // namespace engine::models
