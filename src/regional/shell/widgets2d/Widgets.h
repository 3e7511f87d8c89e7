#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"
#include "regional/shell/widgets2d/AnchorsType.h"
#include "regional/shell/widgets2d/Transform2D.h"

namespace engine {
class Button;
class Graphic;
class Image;
class InputField;
class Label;
class RawImage;
class RectTransform;
class ScrollView;
class Sprite;
class Texture;
}  // namespace engine
class ProgressBar;

/// What `PanelInterface` and `inputField` cannot do.
struct NotImplementedError : engine::Error {
    using Error::Error;
};

/// What every widget built from code answers: its node, its size and where it sits.
class UIBaseInterface : public Object {
public:
    virtual Ref<widgets2d::framework::transform2D> transform() const { return m_transform; }
    virtual float width() const;
    virtual void setWidth(float value);
    virtual float height() const;
    virtual void setHeight(float value);
    /// The anchored position.
    virtual void localPosition(float x, float y);
    virtual void setSetOff(float left, float right, float top, float bottom);
    virtual void setAnchorsType(AnchorsType type);
    /// The size delta.
    virtual void size(float width, float height);

protected:
    /// A new node around the rectangle unless one is given.
    UIBaseInterface(Handle<engine::RectTransform> rect, Ref<widgets2d::framework::transform2D> node);

    Handle<engine::RectTransform> m_rect;
    Ref<widgets2d::framework::transform2D> m_transform;
};

class BtnInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

class InputInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

class PanInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

/// A bare rectangle: it only takes offsets.
class PanelInterface : public PanInterface {
public:
    explicit PanelInterface(Handle<engine::RectTransform> rect, Ref<widgets2d::framework::transform2D> node = nullptr);

    float width() const override;
    void setWidth(float value) override;
    float height() const override;
    void setHeight(float value) override;
    void localPosition(float x, float y) override;
    void setAnchorsType(AnchorsType type) override;
    void size(float width, float height) override;

    Handle<engine::RectTransform> panelObj;
};

namespace widgets2d::framework {

ENUM(HorizontalType, Left = 1, Center = 2, Right = 4);
ENUM(VerticalType, Top = 256, Center = 512, Boom = 1024);
ENUM(TransitionType, None, ColorTint, SpriteSwap);
ENUM(ImageType, Simple, Sliced, Tiled, Filled);
ENUM(FillMethod, Horizontal, Vertical, Radial_90, Radial_180, Radial_360);

class ImgInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

class LabelIFace : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

class RawImageInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

class ScrInterface : public UIBaseInterface {
protected:
    using UIBaseInterface::UIBaseInterface;
};

/// A label's drop shadow, in units of the screen.
class Shadow : public Component {
public:
    void Apply();

    Vector2 effectDistance{3, -2};
    Color effectColor = Color::kBlack;

    REGISTERED(Shadow, Component);
};

class label : public LabelIFace {
public:
    explicit label(Handle<engine::Label> text, Ref<transform2D> node = nullptr);

    std::string text() const;
    void setText(std::string text);
    Color color() const;
    void setColor(Color color);
    float fontsize() const;
    void setFontsize(float size);
    float linespace() const;
    void setLinespace(float spacing);
    Color color2() const { return Color::kClear; }
    void setColor2(Color /*ignored*/) {}
    float outlineWidth() const { return 0; }
    void setOutlineWidth(float /*ignored*/) {}

    HorizontalType horizontalType() const { return m_horizontalType; }
    void setHorizontalType(HorizontalType type);
    VerticalType verticalType() const { return m_verticalType; }
    void setVerticalType(VerticalType type);
    /// Only the types are kept; the text's alignment stays.
    void setAlignmentHorizontal(int alignment);
    void setAlignmentVertical(int alignment);
    bool horizontalOverflow() const;
    void setHorizontalOverflow(bool overflow);
    bool verticalOverflow() const;
    void setVerticalOverflow(bool overflow);

    /// Where the text is drawn: the rectangle's place, no wider than the text, as high as it needs.
    void calcDrawRect();
    Rect getDrawBounds() const { return m_drawRect; }
    void updateData() {}
    void getMaterial() {}

    void size(float width, float height) override;

    Handle<engine::Label> labelObj;
    Handle<Shadow> shadow;

private:
    void TakeTypes(int alignment);
    void Align(HorizontalType horizontal, VerticalType vertical);

    HorizontalType m_horizontalType = HorizontalType::Center;
    VerticalType m_verticalType = VerticalType::Center;
    Rect m_drawRect;
};

class button : public UIBaseInterface {
public:
    using onPathFunc = Callback<void(const Ref<button>&)>;
    static constexpr const char* ClassName = "button";
    static inline bool enablePathDispatch = false;
    static inline onPathFunc onPath;

    button(Handle<engine::Button> button, Ref<label> caption = nullptr, Ref<transform2D> node = nullptr);

    /// Logs an error for a button without a label.
    void text(std::string text);
    void dispose() {}

    Handle<engine::Image> imgObj;
    Handle<engine::Button> btnObj;
    Ref<widgets2d::framework::label> label;
};

class image2D : public ImgInterface {
public:
    explicit image2D(Handle<engine::Image> image, Ref<transform2D> node = nullptr);

    Color color() const;
    void setColor(Color color);
    /// Whether it takes part in hit testing.
    bool enabled() const;
    void setEnabled(bool enabled);
    Ref<engine::Sprite> sprite() const;
    void setSprite(Ref<engine::Sprite> sprite);

    void setSetOff(float left, float right, float top, float bottom) override;

    Handle<engine::Image> imgObj;
};

class rawImage2D : public RawImageInterface {
public:
    explicit rawImage2D(Handle<engine::RawImage> image, Ref<transform2D> node = nullptr);

    Ref<engine::Texture> image() const;
    void setImage(Ref<engine::Texture> texture);
    Color color() const;
    void setColor(Color color);

    void setSetOff(float left, float right, float top, float bottom) override;
    void size(float width, float height) override;

    Handle<engine::RawImage> RawImageObj;
};

class scrollRect : public ScrInterface {
public:
    static constexpr const char* ClassName = "scrollRect";

    /// Clamps its movement.
    explicit scrollRect(Handle<engine::ScrollView> scroll, Ref<transform2D> node = nullptr);

    bool horizontal() const;
    void setHorizontal(bool on);
    bool vertical() const;
    void setVertical(bool on);
    bool inertia() const;
    void setInertia(bool on);
    float decelerationRate() const;
    void setDecelerationRate(float rate);
    /// The node set before, or a new one around the scroll view's content.
    Ref<transform2D> content();
    /// A node pivoted on its foot is turned to hang from its top left corner first.
    void setContent(const Ref<transform2D>& node);

    void size(float width, float height) override;

    Handle<engine::ScrollView> scrollObj;

private:
    Ref<transform2D> m_content;
};

/// A fill bar of three parts: the bar's back, its over picture, and the panel that cuts it to the value.
class progressbar : public Object {
public:
    static constexpr const char* ClassName = "progressbar";

    /// Adds the description of the bar to the node's object when it has none.
    explicit progressbar(Ref<transform2D> node);

    float value() const { return m_value; }
    /// Clamped to 0 … 1.
    void setValue(float value);
    Ref<transform2D> cutPanel() const { return m_cutPanel; }
    void setCutPanel(Ref<transform2D> panel);
    Ref<image2D> barBg() const { return m_barBg; }
    void setBarBg(Ref<image2D> image);
    Ref<image2D> barOverImg() const { return m_barOverImg; }
    void setBarOverImg(Ref<image2D> image);

    Ref<transform2D> transform;
    Handle<ProgressBar> component;

private:
    void Refresh();

    float m_value = 1;
    Ref<transform2D> m_cutPanel;
    Ref<image2D> m_barBg;
    Ref<image2D> m_barOverImg;
};

/// One colour channel at a time of a graphic.
class NewColor : public Object {
public:
    explicit NewColor(Handle<engine::Graphic> graphic) : m_graphic(std::move(graphic)) {}

    float r() const;
    void setR(float value);
    float g() const;
    void setG(float value);
    float b() const;
    void setB(float value);
    float a() const;
    void setA(float value);
    void setColor(const NewColor& other);

private:
    void SetChannel(int channel, float value);

    Handle<engine::Graphic> m_graphic;
};

}  // namespace widgets2d::framework

/// A text field that takes no line breaks and at most a hundred characters.
class inputField : public InputInterface {
public:
    static constexpr size_t kMaxCharacters = 100;

    explicit inputField(Handle<engine::InputField> field, Ref<widgets2d::framework::transform2D> node = nullptr);

    std::string text() const;
    void setText(const std::string& text);
    void clearText();
    /// 0 one line, 1 several lines that Enter submits, 2 several lines that Enter breaks; other values are ignored.
    void SetLineType(int type);
    Ref<widgets2d::framework::image2D> frameImage() const { return m_frameImage; }
    void setFrameImage(Ref<widgets2d::framework::image2D> image);
    Ref<widgets2d::framework::label> TextLabel() const { return m_textLabel; }
    void setTextLabel(Ref<widgets2d::framework::label> text);
    Ref<widgets2d::framework::label> PlaceholderLabel() const { return m_placeholder; }
    void setPlaceholderLabel(Ref<widgets2d::framework::label> placeholder);
    int characterLimit() const { return 10; }
    void setCharacterLimit(int /*ignored*/) {}

    float width() const override;
    void setWidth(float value) override;
    float height() const override;
    void setHeight(float value) override;
    void setAnchorsType(AnchorsType /*type*/) override {}
    void setSetOff(float /*left*/, float /*right*/, float /*top*/, float /*bottom*/) override {}

    Handle<engine::InputField> inputObj;

private:
    void OnTextChanged(const std::string& text);

    Ref<widgets2d::framework::image2D> m_frameImage;
    Ref<widgets2d::framework::label> m_textLabel;
    Ref<widgets2d::framework::label> m_placeholder;
    std::string m_cutText;  // the last text that was too long, as cut
};
