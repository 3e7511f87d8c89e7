/*
 * Implements reading, checking and copying edits on a tree of shared nodes. A `Data` is a handle
 * to one node or to none. Typed reads go through `Text`, which checks the kind, and then parse
 * strictly; failures end in `Fail`, which puts the file and line before the message. `Merge`,
 * `With` and `Without` leave their sources untouched: they copy the member list and wrap it in a
 * new node, while unchanged values go on sharing theirs.
 */
#include "engine/resources/Data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/core/Errors.h"
#include "engine/core/Type.h"
#include "engine/resources/DataNode.h"

namespace engine {
namespace {

// One shared object stands for every absent member. `Has` recognises it by address, so a look-up
// that finds no member must return this very object, not another empty `Data`.
const Data& Nothing() {
    static const Data* nothing = new Data;
    return *nothing;
}

// Counts the insertions, removals and replacements that turn `a` into `b`, with capitals equal to
// small letters: "Sise" to "size" is 1. A single row is kept: `row[j]` is the distance from the
// letters of `a` read so far to the first `j` of `b`, and `diagonal` saves the value that the last
// step overwrote.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t j = 1; j < row.size(); ++j) {
            const size_t replace = diagonal + ((letter | ' ') == (b[j - 1] | ' ') ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({replace, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

template <class T, class... Base>
bool ParseWhole(std::string_view text, T& value, Base... base) {
    // `from_chars` takes no leading plus. It also stops quietly at the first character that does
    // not fit, so the end is compared too: "12px" is refused.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc() && end == text.end();
}

}  // namespace

std::shared_ptr<Data::Node> Data::Node::Make(Kind kind, const Data& origin) {
    auto node = std::make_shared<Node>();
    node->kind = kind;
    // `m_held` must hold the alternative that matches `kind` before the callers below fill it
    // through `Text()`, `Items()` or `Members()`.
    switch (kind) {
        case Kind::Null: break;
        case Kind::Scalar: node->m_held.emplace<std::string>(); break;
        case Kind::List: node->m_held.emplace<std::vector<Data>>(); break;
        case Kind::Map: node->m_held.emplace<std::vector<Member>>(); break;
    }
    if (origin.m_node) {
        node->file = origin.m_node->file;
        node->line = origin.m_node->line;
    }
    return node;
}

Data Data::MakeScalar(std::string text, Style style, const Data& origin) {
    auto node = Node::Make(Node::Kind::Scalar, origin);
    node->Text() = std::move(text);
    node->style = style;
    return Data(node);
}

Data Data::MakeList(std::vector<Data> items, const Data& origin) {
    auto node = Node::Make(Node::Kind::List, origin);
    node->Items() = std::move(items);
    return Data(node);
}

Data Data::MakeMap(std::vector<Member> members, const Data& origin) {
    auto node = Node::Make(Node::Kind::Map, origin);
    node->Members() = std::move(members);
    return Data(node);
}

// `{a: 1, b: {c: 2}}` under `{b: {d: 3}}` gives `{a: 1, b: {c: 2, d: 3}}`. An override of null
// also replaces: the key stays, with nothing as its value. The result takes its file and line from
// `overrides`.
Data Data::Merge(const Data& base, const Data& overrides) {
    if (!base.IsMap() || !overrides.IsMap()) return overrides;
    // Fields of one class mean nothing to another, so a changed `type` drops the base. A name that
    // `TypeInfo` does not know does not count as a change of class, and the maps are merged.
    if (base["type"].IsScalar() && overrides["type"].IsScalar() && base["type"].Text() != overrides["type"].Text() &&
        TypeInfo::Find(overrides["type"].Text())) {
        return overrides;
    }
    std::vector<Member> members = base.Members();
    for (const Member& member : overrides.Members()) {
        const auto same = std::ranges::find(members, member.key, &Member::key);
        if (same == members.end()) {
            members.push_back(member);
        } else {
            same->value = Merge(same->value, member.value);
        }
    }
    return MakeMap(std::move(members), overrides);
}

Data::operator bool() const { return m_node && m_node->kind != Node::Kind::Null; }
bool Data::IsScalar() const { return m_node && m_node->kind == Node::Kind::Scalar; }
bool Data::IsList() const { return m_node && m_node->kind == Node::Kind::List; }
bool Data::IsMap() const { return m_node && m_node->kind == Node::Kind::Map; }
Data::Style Data::ScalarStyle() const { return m_node ? m_node->style : Style::Plain; }

const std::string& Data::Text() const {
    // In YAML an unquoted `#` after a space starts a comment, so `color: #ff0000` arrives here as
    // null; hence the hint.
    if (!IsScalar()) Fail(*this ? "expected a single value" : "a value is missing (write a colour or a '#' in quotes)");
    return m_node->Text();
}

double Data::Double() const {
    if (Text() == ".inf" || Text() == "-.inf") return Text() == ".inf" ? INFINITY : -INFINITY;
    double value = 0;
    // `from_chars` accepts "inf" and "nan" as well, which the finite test refuses. Infinity has to
    // be written as above.
    if (!ParseWhole(Text(), value) || !std::isfinite(value)) Fail("expected a number, not '" + Text() + "'");
    return value;
}

float Data::Float() const { return static_cast<float>(Double()); }

int64_t Data::Int64() const {
    int64_t value = 0;
    const std::string_view text = Text();
    // `from_chars` does not skip a "0x" even in base 16, so it is cut off first: "0x1F" gives 31.
    // A sign before the prefix is refused.
    if (text.starts_with("0x") ? ParseWhole(text.substr(2), value, 16) : ParseWhole(text, value)) return value;
    Fail("expected a whole number, not '" + Text() + "'");
}

int Data::Int() const {
    const int64_t value = Int64();
    if (!std::in_range<int>(value)) Fail(Text() + " is too large");
    return static_cast<int>(value);
}

bool Data::Bool() const {
    if (Text() != "true" && Text() != "false") Fail("expected true or false, not '" + Text() + "'");
    return Text() == "true";
}

// The reference points into the shared node, so it holds only as long as some `Data` keeps that
// node.
const std::vector<Data>& Data::Items() const {
    static const auto* none = new std::vector<Data>;
    if (*this && !IsList()) Fail("expected a list");
    const std::vector<Data>* items = m_node ? m_node->FindItems() : nullptr;
    return items ? *items : *none;
}

const std::vector<Data>& Data::Items(size_t exactCount) const {
    if (Items().size() != exactCount) Fail("expected a list of " + std::to_string(exactCount));
    return Items();
}

const std::vector<Data::Member>& Data::Members() const {
    static const auto* none = new std::vector<Member>;
    if (*this && !IsMap()) Fail("expected a map");
    const std::vector<Member>* members = m_node ? m_node->FindMembers() : nullptr;
    return members ? *members : *none;
}

// Nothing has no members, so `data["a"]["b"]` is fine when `a` is absent; if `a` is a scalar or a
// list, it fails.
const Data& Data::operator[](std::string_view key) const {
    const auto member = std::ranges::find(Members(), key, &Member::key);
    return member == Members().end() ? Nothing() : member->value;
}

// True for a key written with no value, which `operator bool` and `Required` treat as missing.
bool Data::Has(std::string_view key) const { return &(*this)[key] != &Nothing(); }

const Data& Data::Required(std::string_view key) const {
    if (!(*this)[key]) Fail("'" + std::string(key) + "' is missing");
    return (*this)[key];
}

// A key that exists keeps its place in the order; a new one goes last. Called on nothing, this
// makes a map of one member.
Data Data::With(std::string_view key, Data value) const {
    std::vector<Member> members = Members();
    const auto same = std::ranges::find(members, key, &Member::key);
    if (same == members.end()) {
        members.push_back({std::string(key), std::move(value)});
    } else {
        same->value = std::move(value);
    }
    return MakeMap(std::move(members), *this);
}

Data Data::Without(std::initializer_list<std::string_view> keys) const {
    if (std::ranges::none_of(keys, [this](std::string_view key) { return Has(key); })) return *this;
    std::vector<Member> members = Members();
    std::erase_if(members, [&](const Member& member) { return std::ranges::count(keys, member.key) > 0; });
    return MakeMap(std::move(members), *this);
}

void Data::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const Member& member : Members()) {
        // Fails on the member's value rather than on the map, so that the message points at the
        // offending entry.
        if (std::ranges::find(keys, member.key) == keys.end()) member.value.FailUnknown("field", member.key, keys);
    }
}

std::string Data::Where() const {
    return m_node && m_node->file ? *m_node->file + ":" + std::to_string(m_node->line) : "";
}

void Data::Fail(std::string_view problem) const {
    const std::string where = Where();
    throw ContentError((where.empty() ? where : where + ": ") + std::string(problem));
}

void Data::Blame(const std::function<void()>& step) const {
    try {
        // A `ContentError` from within may already name a deeper place, so it passes unchanged and
        // must be caught before the general case.
        step();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Data::FailUnknown(std::string_view kind, std::string_view name, const std::vector<std::string_view>& known) const {
    std::string problem = "unknown " + std::string(kind) + " '" + std::string(name) + "'";
    // The first of equally near names wins, and with no known names there is no suggestion.
    const auto nearest =
        std::ranges::min_element(known, {}, [&](std::string_view other) { return EditDistance(name, other); });
    if (nearest != known.end()) problem += "; the nearest is '" + std::string(*nearest) + "'";
    Fail(problem);
}

}  // namespace engine
