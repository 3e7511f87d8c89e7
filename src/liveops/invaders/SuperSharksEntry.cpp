/*
 * Fills one row of the invader list from a rank and an invader, taking the counts from the invader
 * itself and the name and portrait from its definition.
 */
#include "liveops/invaders/SuperSharksEntry.h"

#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "liveops/invaders/Invader.h"
#include "liveops/invaders/SuperSharkDef.h"
#include "ui/framework/Atlas.h"

REGISTER(SuperSharksEntry) {
    FIELD(m_positionLabel);
    FIELD(m_avatarImage);
    FIELD(m_nameLabel);
    FIELD(m_userLose);
    FIELD(m_userWins);
    FIELD(m_userTotal);
    OPTIONAL_FIELD(m_bgImage);
    FIELD(m_myPlayerColor);
    FIELD(m_nonPlayerColor);
}

std::string SignedInvaderCount(int count) { return count > 0 ? "+" + std::to_string(count) : std::to_string(count); }

void SuperSharksEntry::Show(int position, const Invader& invader) {
    m_positionLabel->SetText(std::to_string(position));
    // Without a definition the row keeps the name and portrait it already had; the counts below
    // are still written.
    if (const Ref<SuperSharkDef> definition = invader.mDef()) {
        m_nameLabel->SetText(definition->GetName());
        m_avatarImage->SetSprite(Atlas::GetSuperSharkAvatar(definition->avatar));
    }
    // Zero stays unsigned: 3 wins and 0 losses read "+3", "0" and a total of "+3".
    m_userWins->SetText(invader.mUserWins != 0 ? "+" + std::to_string(invader.mUserWins) : "0");
    m_userLose->SetText(invader.mUserLose != 0 ? "-" + std::to_string(invader.mUserLose) : "0");
    m_userTotal->SetText(SignedInvaderCount(invader.mUserWins - invader.mUserLose));
}
