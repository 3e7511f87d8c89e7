#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

/// Matches a vector within `tolerance` of the expected one: `EXPECT_THAT(position, Near({1, 2, 0}))`.
inline testing::Matcher<engine::Vector3> Near(engine::Vector3 expected, float tolerance = 1e-4f) {
    using testing::Field, testing::FloatNear, engine::Vector3;
    return testing::AllOf(Field("x", &Vector3::x, FloatNear(expected.x, tolerance)),
                          Field("y", &Vector3::y, FloatNear(expected.y, tolerance)),
                          Field("z", &Vector3::z, FloatNear(expected.z, tolerance)));
}
