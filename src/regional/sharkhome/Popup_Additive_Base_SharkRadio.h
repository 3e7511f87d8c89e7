#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

namespace QRV {

/// The body of a shark-home popup: the game's message popup with this one component added, which fills the popup's body
/// from the template at `templatePath`, "GUIPrefabs/" followed by the class's name.
class Popup_Additive_Base_SharkRadio : public Component {
public:
    void DestroyAdditive();

    Handle<GameObject> popupGO;

protected:
    explicit Popup_Additive_Base_SharkRadio(std::string path) : templatePath(std::move(path)) {}
    Popup_Additive_Base_SharkRadio() = default;
    /// Builds the content; a subclass then fills its named parts.
    void Start() override;
    /// The content's part at that path, or nothing.
    Handle<GameObject> Part(std::string_view path) const;
    /// The hosting popup's title.
    void SetTitle(const std::string& text) const;
    static Handle<Label> LabelAt(const Handle<GameObject>& root, std::string_view path);
    /// Each row of a tier table: its number in the first child's label, and the value that `text` gives for its tier
    /// (from 0) in the third's.
    static void FillTierRows(const Handle<GameObject>& rows, const std::function<std::string(int)>& text);
    /// The setting rows of a refresh popup: each ticked when `setting` is its number counted from 1; the first time,
    /// also named after its place and labelled, the first with `firstKey`, the others with `otherKey`.
    static void InitRefreshRows(const Handle<GameObject>& rows, int setting, bool first, std::string_view firstKey,
                                std::string_view otherKey);

    std::string templatePath;

private:
    float m_messageHeight = 0;  // the frame's height before a taller body grew it, to give back when the body goes

    REGISTERED(Popup_Additive_Base_SharkRadio, Component);
};

}  // namespace QRV
