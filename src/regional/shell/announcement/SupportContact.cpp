/*
 * Reads the support address from a setting and writes it once, on waking, to the label that its
 * object must carry.
 */
#include "regional/shell/announcement/SupportContact.h"

#include "engine/core/Register.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"

namespace {

const Setting kSupportMail{"support.email", "support@gulpy.example"};

}  // namespace

REGISTER(SupportContact) {}

std::string SupportContact::Address() { return kSupportMail.Text(); }

void SupportContact::Awake() { GetComponent<Label>()->SetText(Address()); }
