#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

/// Swaps its picture for the current language's own version, where there is one.
class UIImageLocalizer : public Component {
public:
    static constexpr std::string_view PATH = "Textures/Languages/";

    static void localizeLogo(const Handle<GameObject>& object);
    void SetImageName(std::string imageName);

private:
    void Awake() override;
    void OnLocalize();

    std::string m_imageName;
    std::string m_language;
    Handle<Image> m_image;

    REGISTERED(UIImageLocalizer, Component);
};
