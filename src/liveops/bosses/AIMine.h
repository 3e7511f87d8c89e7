#pragma once

#include "creatures/ai/AI.h"

/// A sea mine.
class AIMine : public AI {};
