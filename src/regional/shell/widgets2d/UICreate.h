#pragma once

#include <map>
#include <string>

#include "engine/ui/Alignment.h"
#include "foundation/Prelude.h"

namespace engine {
class Button;
class Font;
class Image;
class InputField;
class Label;
class RawImage;
class RectTransform;
class ScrollView;
class Sprite;
}  // namespace engine
class PanelInterface;
class inputField;
namespace widgets2d::framework {
class button;
class image2D;
class label;
}  // namespace widgets2d::framework

/// Builds screens from code: raw objects on the UI layer, with pictures from the packaged atlas folders, and the
/// widgets around them.
class UICreate {
public:
    static constexpr int kUiLayer = 5;
    static constexpr const char* kAtlasFolder = "StelwinFile/Arts/Ui/Atlas/";
    static constexpr const char* kDefaultFont = "Fonts/fzcyjt";

    static UICreate& Instance();

    /// Fills its parent.
    Handle<engine::RectTransform> Panel(std::string name, const Handle<Transform>& parent);
    Ref<PanelInterface> CreatePanel(std::string name, const Handle<Transform>& parent);
    Handle<engine::Button> Button(std::string name, const std::string& atlas, const std::string& sprite,
                                  const Handle<Transform>& parent, Handle<engine::Image>& image);
    /// With a label named "label" when a text is given.
    Ref<widgets2d::framework::button> CreateButton(std::string name, const std::string& atlas,
                                                   const std::string& sprite, const Handle<Transform>& parent,
                                                   const std::string& labelText = {});
    Handle<engine::Image> Image(std::string name, const std::string& atlas, const std::string& sprite,
                                const Handle<Transform>& parent);
    Ref<widgets2d::framework::image2D> CreateImage(std::string name, const std::string& atlas,
                                                   const std::string& sprite, const Handle<Transform>& parent);
    /// Black, overflowing both ways, in the given font or else the packaged one.
    Handle<engine::Label> Label(std::string name, std::string text, const Handle<Transform>& parent,
                                engine::Alignment alignment, Ref<engine::Font> font = nullptr);
    Ref<widgets2d::framework::label> CreateLabel(std::string name, std::string text, const Handle<Transform>& parent,
                                                 engine::Alignment alignment);
    Handle<engine::InputField> InputField(std::string name, const std::string& text, const Handle<Transform>& parent);
    Ref<inputField> CreateInputField(std::string name, const std::string& text, const Handle<Transform>& parent);

    /// Cached, a missing sprite included.
    Ref<engine::Sprite> GetSprite(const std::string& atlas, const std::string& sprite);
    void ClearDic() { SpriteDic.clear(); }

    /// Unparented, off the UI layer.
    Handle<engine::RawImage> RawImage();
    /// A sample: five pictures stacked in a vertical scroll view of 200 × 200.
    Handle<engine::ScrollView> ScrollView();

    std::map<std::string, Ref<engine::Sprite>> SpriteDic;

private:
    Handle<GameObject> Make(std::string name, const Handle<Transform>& parent);
};
