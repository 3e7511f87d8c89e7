#include "engine/ui/DeveloperConsole.h"

namespace engine::DeveloperConsole {
namespace {
bool s_developerConsolePlaced = false;
bool s_developerConsoleVisible = false;
}  // namespace

bool IsPlaced() { return s_developerConsolePlaced; }
void SetPlaced(bool placed) { s_developerConsolePlaced = placed; }
bool IsVisible() { return s_developerConsolePlaced && s_developerConsoleVisible; }
void SetVisible(bool visible) { s_developerConsoleVisible = visible; }

}  // namespace engine::DeveloperConsole
