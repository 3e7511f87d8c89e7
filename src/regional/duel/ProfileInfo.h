#pragma once

#include "foundation/Prelude.h"
#include "regional/duel/QRVIndexGenerator.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace QRV {

/// One duel player's card on the duel screens: name, head picture, and, where the card has room for them, the head's
/// level frame and the carried property. While an opponent is sought it rolls through the heads under "???".
class ProfileInfo : public Component {
public:
    static constexpr const char* showNextMethod = "showNext";

    void set(const std::string& nickname, const std::string& picture, int avatarLevel = -1, int propertyIndex = 0,
             int propertyLevel = -1);
    /// "???" and a head picture that changes every second.
    void reset();
    void updateProfile(const std::string& picture);
    void showNext();

    Handle<Label> userName;
    Handle<Image> profileLoader;
    Handle<Image> img_frame;
    Handle<GameObject> obj_itemProperty;
    Handle<Label> lab_property;
    Handle<Button> btn_homeInfo;
    std::optional<QRVIndexGenerator> indexGenerator;

private:
    void Start() override;
    void ShowFrameAndProperty(int avatarLevel, int propertyIndex, int propertyLevel);
    Routine ShowNextEverySecond();

    RoutineHandle m_rolling;

    REGISTERED(ProfileInfo, Component);
};

}  // namespace QRV
