/*
 * Takes one duel button through its two states: locked with a tip naming the mako, then unlocked
 * once a hammerhead is owned. The same instance is used throughout, so the locked checks must come
 * before the shark is given.
 */
#include "app/catalog/SharkRecord.h"
#include "app/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "regional/duel/QRVPVPButton.h"
#include "support/Catalogue.h"
#include "ui/widgets/UIColorFX.h"

namespace {

class DuelButtonTest : public CatalogueTest {};

}  // namespace

TEST_F(DuelButtonTest, StaysLockedNamingMakoUntilASharkBeyondReefMayBePlayed) {
    const Handle<GameObject> object = Instantiate(Resources::Load<GameObject>("Prefabs/Regional/DuelButton"));
    const Handle<QRVPVPButton> button = object->GetComponent<QRVPVPButton>();
    RunFrames(2);
    const std::string mako = sharks->GetStats(SharkType::mako)->LocalisedShortName();
    EXPECT_EQ(button->tip->GetText(), Localization::instance()->Get("QRV_PVP_CONDITION_TIP", mako));
    EXPECT_TRUE(button->locked->ActiveSelf());
    EXPECT_FALSE(button->colorFX->colorRampEnabled());

    Own(hammerhead);
    // A single frame after the ownership change is all the button gets to drop its lock and turn
    // the colour ramp on.
    RunFrames(1);
    EXPECT_FALSE(button->locked->ActiveSelf());
    EXPECT_TRUE(button->colorFX->colorRampEnabled());

    button->PutPropertyUIToManager();
    EXPECT_TRUE(button->m_imgSprite3D->GetGameObject()->ActiveSelf());
}
