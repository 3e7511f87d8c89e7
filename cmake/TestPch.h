// Precompiled for every test file.
#define GTEST_HAS_PTHREAD 1  // as the library's own flags will say
#include "Pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
