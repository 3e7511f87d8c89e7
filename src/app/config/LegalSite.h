#pragma once

#include "engine/platform/Setting.h"

/// The address of the site that holds the legal texts.
inline const engine::Setting kLegalSite{"legal.url", "http://127.0.0.1"};
