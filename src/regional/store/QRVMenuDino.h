#pragma once

#include "ui/framework/UIMenu.h"

/// The shark pack menu.
class QRVMenuDino : public UIMenu {};
