/*
 * Checks that an installer takes out of the shared panel just the sections it added itself. The
 * panel is one instance for all callers, so a section added directly stands beside the installer's
 * two and must outlast them.
 */
#include "debug/panel/DebugPanelInstaller.h"

#include <gtest/gtest.h>

#include "debug/panel/FrontEndDebugPanelInstaller.h"
#include "debug/panel/MDebugPanel.h"

namespace MorvaneDebugPanel {

namespace {
class TwoSectionInstaller : public DebugPanelInstaller {
public:
    void Install() override {
        AddSection("One", false, DebugPanelSectionPriorities::Frontend);
        AddSection("Two", false, DebugPanelSectionPriorities::Frontend);
    }
};
}  // namespace

TEST(DebugPanelInstaller, DisposeTakesOutTheSectionsItAddedAndInitChangesNothing) {
    const auto installer = New<TwoSectionInstaller>();
    installer->Dispose();
    installer->Init();
    EXPECT_TRUE(MDebugPanel::Instance().Sections().empty());
    MDebugPanel::AddSection("Kept");
    installer->Install();
    EXPECT_EQ(MDebugPanel::Instance().Sections().size(), 3u);
    installer->Dispose();
    // A second Dispose finds nothing of its own left and must not touch "Kept".
    installer->Dispose();
    ASSERT_EQ(MDebugPanel::Instance().Sections().size(), 1u);
    EXPECT_EQ(MDebugPanel::Instance().Sections()[0]->Name, "Kept");
    EXPECT_EQ(FrontEndDebugPanelInstaller::Instance(), FrontEndDebugPanelInstaller::Instance());
}

}  // namespace MorvaneDebugPanel
