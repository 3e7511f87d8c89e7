#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A piece of authored content: nothing, a scalar, a list or an ordered map, with the file and line it came from. It is
/// immutable and cheap to copy. Asking for the wrong kind throws a `ContentError` that points at the line.
class Data {
public:
    struct Member;
    /// How a scalar was written. YAML without quotes is `Plain`: its reader decides what it means.
    enum class Style { Plain, Text, Boolean, Integer, Real };

    Data() = default;

    /// Throws `ContentError` for malformed YAML, repeated keys and excessive nesting or size.
    static Data Parse(std::string_view yaml, std::string_view file);

    /// New nodes take their file and line from `origin`.
    static Data MakeScalar(std::string text, Style style = Style::Plain, const Data& origin = {});
    static Data MakeList(std::vector<Data> items, const Data& origin = {});
    static Data MakeMap(std::vector<Member> members, const Data& origin = {});

    /// `overrides` laid over `base`: maps are merged key by key, in the base's order; anything else is replaced, as
    /// is a record by one whose `type` is another class.
    static Data Merge(const Data& base, const Data& overrides);

    /// False for an absent member and for null.
    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    Style ScalarStyle() const;

    const std::string& Text() const;
    float Float() const;
    double Double() const;
    int Int() const;
    int64_t Int64() const;
    bool Bool() const;

    /// Nothing counts as an empty list or map.
    const std::vector<Data>& Items() const;
    const std::vector<Data>& Items(size_t exactCount) const;
    const std::vector<Member>& Members() const;

    /// The member of this name, or nothing.
    const Data& operator[](std::string_view key) const;
    const Data& Required(std::string_view key) const;
    bool Has(std::string_view key) const;
    Data With(std::string_view key, Data value) const;
    Data Without(std::initializer_list<std::string_view> keys) const;

    /// Fails on a member with any other name, suggesting the nearest of these.
    void AllowOnly(const std::vector<std::string_view>& keys) const;

    /// "file:line", or an empty text for data that was not read from a file.
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    /// Runs `step`; what it throws becomes a `ContentError` that points here, unless it is one already.
    void Blame(const std::function<void()>& step) const;
    /// Fails with "unknown <kind> '<name>'" and the nearest of `known`.
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  const std::vector<std::string_view>& known) const;

private:
    struct Node;
    friend class DataParser;

    explicit Data(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}

    std::shared_ptr<const Node> m_node;
};

struct Data::Member {
    std::string key;
    Data value;

    Data KeyAsData() const { return MakeScalar(key, Style::Plain, value); }
};

struct Bounds;
struct Color;
struct Rect;
class Curve;
class Gradient;
class Value;

void ReadData(const Data& data, bool& value);
void ReadData(const Data& data, uint8_t& value);
void ReadData(const Data& data, int& value);
void ReadData(const Data& data, uint32_t& value);
void ReadData(const Data& data, int64_t& value);
void ReadData(const Data& data, float& value);
void ReadData(const Data& data, double& value);
void ReadData(const Data& data, std::string& value);
/// `[x, y]`, or one number for all.
void ReadData(const Data& data, Vector2& value);
void ReadData(const Data& data, Vector2Int& value);
/// `[x, y, z]`, `[x, y]` with z 0, or one number for all.
void ReadData(const Data& data, Vector3& value);
void ReadData(const Data& data, Vector4& value);
/// Euler angles in degrees.
void ReadData(const Data& data, Quaternion& value);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void ReadData(const Data& data, Color& value);
/// `[x, y, width, height]`.
void ReadData(const Data& data, Rect& value);
/// `{center: [...], size: [...]}`.
void ReadData(const Data& data, Bounds& value);
/// A constant, or keys `[time, value]` joined by straight lines, or keys `[time, value, inTangent, outTangent]`.
void ReadData(const Data& data, Curve& value);
/// One colour, a list of evenly spread colours, or keys `[time, colour]`.
void ReadData(const Data& data, Gradient& value);
void ReadData(const Data& data, Value& value);
void ReadData(const Data& data, Data& value);

Data WriteData(bool value);
Data WriteData(uint8_t value);
Data WriteData(int value);
Data WriteData(uint32_t value);
Data WriteData(int64_t value);
Data WriteData(float value);
Data WriteData(double value);
Data WriteData(const std::string& value);
Data WriteData(const Vector2& value);
Data WriteData(const Vector3& value);
Data WriteData(const Value& value);

}  // namespace engine
