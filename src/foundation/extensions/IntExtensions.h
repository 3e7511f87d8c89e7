#pragma once

#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"

namespace Tarvo::IntExtensions {

inline bool IsEven(int v) { return (v & 1) == 0; }
inline bool IsOdd(int v) { return !IsEven(v); }
inline bool IsBetween(int v, int minIncluding, int maxIncluding) { return minIncluding <= v && v <= maxIncluding; }
inline bool ToBool(int v) { return v != 0; }
inline engine::TimeSpan ToSeconds(int v) { return engine::TimeSpan::FromSeconds(v); }
inline engine::TimeSpan ToMinutes(int v) { return engine::TimeSpan::FromMinutes(v); }
inline engine::TimeSpan ToHours(int v) { return engine::TimeSpan::FromHours(v); }
inline engine::Vector3Int ToVector3Int(int v) { return {v, v, v}; }
inline engine::Vector3 ToVector3(int v) { return {v, v, v}; }
inline engine::Vector2Int ToVector2Int(int v) { return {v, v}; }
inline engine::Vector2 ToVector2(int v) { return {v, v}; }
inline engine::Vector2 ToVector2X(int v, float y) { return {v, y}; }
inline engine::Vector2 ToVector2Y(int v, float x) { return {x, v}; }
inline engine::Vector2Int ToVector2IntX(int v, int y) { return {v, y}; }
inline engine::Vector2Int ToVector2IntY(int v, int x) { return {x, v}; }
/// The smallest int has no opposite, and stays.
inline int Abs(int v) { return v < 0 && v != engine::kIntMin ? -v : v; }

/// Spreadsheet column letters: 0 is A, 25 is Z, 26 is AA.
std::string ToAlphabeticalId(int v);
/// 0, 1, ... length, length - 1, ... 0, and so on.
int PingPong(int t, int length);

/// The remainder of a truncating division. Dividing by 0 leaves the dividend.
int64_t Remainder(int64_t dividend, int64_t divisor);
/// These step within [start, end). In an empty cycle they just step.
int IncrementAndCycle(int v, int start, int end);
int DecrementAndCycle(int v, int start, int end);
inline int IncrementAndCycle(int v, int end) { return IncrementAndCycle(v, 0, end); }
inline int DecrementAndCycle(int v, int end) { return DecrementAndCycle(v, 0, end); }

/// True for 0 as well.
inline bool IsPowerOfTwo(int x) { return (x & (x - 1u)) == 0; }
/// The smallest above `x`, and at least 2. Throws `OverflowError` from 2^30 on.
int NextPowerOfTwo(int x);
/// The largest below `x`. Throws `ArgumentError` when there is none.
int PreviousPowerOfTwo(int x);
inline bool HasPreviousPowerOfTwo(int x) { return x > 1; }

}  // namespace Tarvo::IntExtensions
