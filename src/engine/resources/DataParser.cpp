/*
 * Turns one YAML document into a tree of `Data`. `Parse` has yaml-cpp push its events into a
 * `DataParser`, which keeps the lists and maps that have not ended yet on the stack `m_open`. A
 * finished value goes through `Add` into the innermost of them, or becomes the root when the stack
 * is empty. Faults in the tree are raised with `Fail` on the value concerned, and yaml-cpp's own
 * are rethrown as `ContentError`.
 */
#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/resources/DataNode.h"

namespace engine {

/// Builds `Data` from the parser's events.
class DataParser : public YAML::EventHandler {
public:
    explicit DataParser(std::string_view file) : m_file(std::make_shared<const std::string>(file)) {}

    Data Result() const { return m_root; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        auto node = NewNode(Kind::Null, mark);
        // An empty value is reported at the next token; its key says better where it is.
        if (!m_open.empty() && m_open.back().key) node->line = m_open.back().key->m_node->line;
        Add({Data(node), 1}, anchor);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only once its value is finished, so an alias inside the list or
        // map that carries the anchor finds nothing here.
        if (!m_anchors.contains(anchor)) Data(NewNode(Kind::Null, mark)).Fail("an alias stands inside its own anchor");
        Add(m_anchors[anchor], YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        auto node = NewNode(Kind::Scalar, mark);
        node->Text() = text;
        // yaml-cpp gives a quoted scalar the tag "!", so a quoted "5" stays text while a bare 5
        // may be read as a number.
        node->style = tag == "!" ? Data::Style::Text : Data::Style::Plain;
        Add({Data(node), 1}, anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Kind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Kind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    using Kind = Data::Node::Kind;

    // Counts lists and maps open at once: the hundred and first inside one another fails.
    static constexpr size_t kDeepestNesting = 100;
    static constexpr size_t kMostNodes = 2'000'000;  // with every alias written out

    struct Finished {
        Data data;
        size_t nodes = 0;
    };

    // A list or map whose end has not come. `key` is set only between a map's key and its value,
    // and `nodes` starts at 1 for the list or map itself.
    struct Unfinished {
        std::shared_ptr<Data::Node> node;
        YAML::anchor_t anchor;
        size_t nodes = 1;
        std::optional<Data> key = std::nullopt;
    };

    std::shared_ptr<Data::Node> NewNode(Kind kind, const YAML::Mark& mark) const {
        auto node = Data::Node::Make(kind, {});
        node->file = m_file;
        node->line = mark.line + 1;
        return node;
    }

    void Open(Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        auto node = NewNode(kind, mark);
        if (!m_open.empty() && m_open.back().key) node->line = m_open.back().key->m_node->line;
        if (m_open.size() >= kDeepestNesting) Data(node).Fail("nested too deeply");
        m_open.push_back({node, anchor});
    }

    void Close() {
        // Taken off the stack first, because `Add` puts the value into whatever is innermost by
        // then.
        const Unfinished closed = std::move(m_open.back());
        m_open.pop_back();
        // The views point into the members' own keys, so the members must not change while the set
        // is filled.
        std::set<std::string_view> keys;
        if (const std::vector<Data::Member>* members = closed.node->FindMembers()) {
            for (const Data::Member& member : *members) {
                if (!keys.insert(member.key).second) member.value.Fail("'" + member.key + "' is given twice");
            }
        }
        // The content's files are kept as long as the game runs, so their lists keep no room to grow.
        if (closed.node->kind == Kind::List) closed.node->Items().shrink_to_fit();
        if (closed.node->kind == Kind::Map) closed.node->Members().shrink_to_fit();
        Add({Data(closed.node), closed.nodes}, closed.anchor);
    }

    void Add(const Finished& value, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) m_anchors[anchor] = value;
        if (m_open.empty()) {
            m_root = value.data;
            return;
        }
        Unfinished& parent = m_open.back();
        // An alias adds the count of all that it stands for, so a short file cannot unfold into a
        // huge one. A list of ten scalars counts 11, and a list of ten aliases to it 1 + 10 * 11 =
        // 111.
        if ((parent.nodes += value.nodes) > kMostNodes) value.data.Fail("the file is too large");
        if (parent.node->kind == Kind::List) {
            parent.node->Items().push_back(value.data);
        } else if (!parent.key) {
            // A map's keys and values arrive in turn, so the first of each pair waits here for the
            // second.
            parent.key = value.data;
        } else {
            parent.node->Members().push_back({parent.key->Text(), value.data});
            parent.key.reset();
        }
    }

    std::shared_ptr<const std::string> m_file;
    std::vector<Unfinished> m_open;
    std::map<YAML::anchor_t, Finished> m_anchors;
    Data m_root;
};

Data Data::Parse(std::string_view yaml, std::string_view file) {
    std::istringstream stream{std::string(yaml)};
    DataParser builder(file);
    try {
        // Reads only the first document of the text.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // The parser's marks count lines from 0.
        throw ContentError(std::string(file) + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    return builder.Result();
}

}  // namespace engine
