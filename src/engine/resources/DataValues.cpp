/*
 * Converts between `Data` and the engine's value types through overloads of `ReadData` and
 * `WriteData`. Vectors and the types built from them go through `ReadVector`, narrow integers
 * through `ReadInRange`, and the scalars of a `Value`, whose type only the content tells, through
 * `ScalarValue`. Input that does not fit fails on the `Data` it came from. The writers store a
 * style beside the text, by which `ScalarValue` later tells a real or a text from an integer.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {
namespace {

using Style = Data::Style;

/// Fills a vector from one number for all, or from a list that may leave the last few at 0.
template <class V>
V ReadVector(const Data& data, size_t fewest) {
    using Element = typename V::value_type;
    // One number fills every element: 2 read as a Vector3 gives (2, 2, 2).
    if (data.IsScalar()) return V(Read<Element>(data));
    const size_t count = data.Items().size();
    if (count < fewest || count > size_t{V::length()}) data.Fail(fmt::format("expected {} numbers", V::length()));
    // Starts at 0 for the elements that the list leaves out: a Vector3 needs only two, so [1, 2]
    // becomes (1, 2, 0).
    V vector(0);
    for (size_t i = 0; i < count; ++i) vector[static_cast<int>(i)] = Read<Element>(data.Items()[i]);
    return vector;
}

template <class T>
T ReadInRange(const Data& data) {
    // Tested on the 64-bit number, since the cast alone would wrap: 300 would become 44 as a
    // uint8_t.
    if (!std::in_range<T>(data.Int64())) data.Fail(data.Text() + " is out of range");
    return static_cast<T>(data.Int64());
}

// Picks the type by trying in order: text by style, boolean, integer, real, and at last the text
// itself.
Value ScalarValue(const Data& data) {
    const std::string& text = data.Text();
    if (data.ScalarStyle() == Style::Text) return text;
    if (text == "true" || text == "false") return text == "true";
    const char* end = text.data() + text.size();
    // The number must take up the whole text: "12" passes, while "12px" stops at the 'p' and stays
    // text.
    const auto parses = [&](auto& number) {
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        return error == std::errc() && stop == end;
    };
    // Integers come before reals, as a real would accept their text too. 12 becomes an int and
    // 3000000000 an int64_t. A scalar written as a real skips this, so it stays real even when its
    // text has no decimal point.
    if (int64_t whole = 0; data.ScalarStyle() != Style::Real && parses(whole)) {
        return std::in_range<int>(whole) ? Value(static_cast<int>(whole)) : Value(whole);
    }
    // `from_chars` also accepts "inf" and "nan". In other styles these stay words; only a scalar
    // of the Real style turns them into numbers.
    if (double real = 0; parses(real) && (data.ScalarStyle() == Style::Real || std::isfinite(real))) return real;
    return text;
}

}  // namespace

void ReadData(const Data& data, bool& value) { value = data.Bool(); }
void ReadData(const Data& data, uint8_t& value) { value = ReadInRange<uint8_t>(data); }
void ReadData(const Data& data, int& value) { value = data.Int(); }
void ReadData(const Data& data, uint32_t& value) { value = ReadInRange<uint32_t>(data); }
void ReadData(const Data& data, int64_t& value) { value = data.Int64(); }
void ReadData(const Data& data, float& value) { value = data.Float(); }
void ReadData(const Data& data, double& value) { value = data.Double(); }
void ReadData(const Data& data, std::string& value) { value = data ? data.Text() : ""; }
void ReadData(const Data& data, Vector2& value) { value = ReadVector<Vector2>(data, 2); }
void ReadData(const Data& data, Vector2Int& value) { value = ReadVector<Vector2Int>(data, 2); }
void ReadData(const Data& data, Vector3& value) { value = ReadVector<Vector3>(data, 2); }
void ReadData(const Data& data, Vector4& value) { value = ReadVector<Vector4>(data, 4); }
// Written as three Euler angles, or as one number for all three.
void ReadData(const Data& data, Quaternion& value) { value = Euler(ReadVector<Vector3>(data, 3)); }
void ReadData(const Data& data, Data& value) { value = data; }

void ReadData(const Data& data, Color& value) {
    if (data.IsList()) {
        const Vector4 channels = ReadVector<Vector4>(data, 3);
        // `ReadVector` leaves a missing fourth channel at 0, so a list of three gets its alpha of
        // 1 here.
        value = {channels.x, channels.y, channels.z, data.Items().size() == 4 ? channels.w : 1};
    } else if (const std::optional<Color> color = Color::TryParse(data.Text())) {
        value = *color;
    } else {
        data.Fail("expected a colour, not '" + data.Text() + "'");
    }
}

void ReadData(const Data& data, Rect& value) {
    const Vector4 numbers = ReadVector<Vector4>(data, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadData(const Data& data, Bounds& value) {
    data.AllowOnly({"center", "size"});
    // The centre may be left out but the size may not; `size: 2` gives (2, 2, 2).
    value = Bounds(ReadOr(data["center"], kZero3), Read<Vector3>(data.Required("size")));
}

void ReadData(const Data& data, Curve& value) {
    if (data.IsScalar()) {
        value = Curve::Constant(data.Float());
        return;
    }
    std::vector<Keyframe> keys;
    // The first key decides for the whole curve: four numbers in it mean that all keys carry
    // tangents, otherwise each is a pair and the keys form a polyline.
    const bool hasTangents = !data.Items().empty() && data.Items().front().Items().size() == 4;
    for (const Data& item : data.Items()) {
        item.Items(hasTangents ? 4 : 2);
        const Vector4 key = ReadVector<Vector4>(item, 2);
        keys.push_back({key.x, key.y, key.z, key.w});
    }
    value = hasTangents ? Curve(std::move(keys)) : Curve::Polyline(std::move(keys));
}

void ReadData(const Data& data, Gradient& value) {
    // A single scalar counts as a list of one colour.
    const std::vector<Data> items = data.IsScalar() ? std::vector{data} : data.Items();
    std::vector<GradientKey> keys;
    for (const Data& item : items) {
        // A list of exactly two is a position and its colour; anything else is a colour alone, so
        // [1, 0, 0] is read as red.
        if (item.IsList() && item.Items().size() == 2) {
            keys.push_back({item.Items()[0].Float(), Read<Color>(item.Items()[1])});
        } else {
            // A colour alone is placed by its index among all items: three of them land at 0, 0.5
            // and 1. The maximum keeps a single colour from dividing by 0 and puts it at 0.
            const auto spans = static_cast<float>(std::max<size_t>(items.size() - 1, 1));
            keys.push_back({static_cast<float>(keys.size()) / spans, Read<Color>(item)});
        }
    }
    value = Gradient(std::move(keys));
}

void ReadData(const Data& data, Value& value) {
    if (data.IsList()) {
        value = Value::NewList();
        for (const Data& item : data.Items()) value.Append(Read<Value>(item));
    } else if (data.IsMap()) {
        value = Value::NewMap();
        for (const Data::Member& member : data.Members()) value.Set(member.key, Read<Value>(member.value));
    } else {
        // A null stays an empty `Value`, since `ScalarValue` needs a text to look at.
        value = data ? ScalarValue(data) : Value();
    }
}

Data WriteData(bool value) { return Data::MakeScalar(value ? "true" : "false", Style::Boolean); }
Data WriteData(uint8_t value) { return WriteData(int64_t{value}); }
Data WriteData(int value) { return WriteData(int64_t{value}); }
Data WriteData(uint32_t value) { return WriteData(int64_t{value}); }
Data WriteData(int64_t value) { return Data::MakeScalar(std::to_string(value), Style::Integer); }
// Formatted as a float, since widening first would show the rounding: 0.1f is written as 0.1, not
// as the longer digits of its double.
Data WriteData(float value) { return Data::MakeScalar(fmt::to_string(value), Style::Real); }
Data WriteData(double value) { return Data::MakeScalar(fmt::to_string(value), Style::Real); }
Data WriteData(const std::string& value) { return Data::MakeScalar(value, Style::Text); }
Data WriteData(const Vector2& value) { return detail::WriteList(std::array{value.x, value.y}); }
Data WriteData(const Vector3& value) { return detail::WriteList(std::array{value.x, value.y, value.z}); }

Data WriteData(const Value& value) {
    if (value.IsBool()) return WriteData(value.AsBool());
    if (value.IsInteger()) return WriteData(value.AsInt64());
    if (value.IsReal()) return WriteData(value.ToDouble());
    if (value.IsString()) return WriteData(value.AsString());
    if (value.IsList()) return detail::WriteList(value.AsList());
    // Whatever is none of the kinds above is written as null.
    return value.IsMap() ? FieldCodec<ValueMap>::Write(value.AsMap()) : Data();
}

}  // namespace engine
