#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

/// What every test may use. Each test has a process of its own, the virtual clock at 60 frames a second, and fresh
/// data, settings and cache folders. An error in the log that it did not expect fails it.
namespace testing {

void RunFrames(int count = 1);
/// Real time, so it also ends at time scale 0.
void RunSeconds(double seconds);
/// Runs frames until the condition holds; false when it still does not after `seconds`.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

/// From now on, logged errors that hold this text are accepted, and the test fails unless at least one comes.
void ExpectError(std::string text);
/// The same, without needing one to come.
void AllowError(std::string text);

/// The folder that holds this test's data, settings and cache folders. It is removed afterwards.
const std::filesystem::path& TestFolder();

}  // namespace testing

using testing::AllowError;
using testing::ExpectError;
using testing::RunFrames;
using testing::RunSeconds;
using testing::RunUntil;
using testing::TestFolder;
