#pragma once

/// The developer's debug panel.
class PlatformDebug {
public:
    /// The panel's switch for adverts; a development build shows none while it is off.
    static inline bool m_adsAreEnabled = true;
};
