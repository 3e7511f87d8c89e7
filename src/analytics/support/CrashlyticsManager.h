#pragma once

/// The crash reporter's start. This edition reports no crashes, so there is nothing to start.
class CrashlyticsManager {
public:
    static void InitialiseAndStart() {}
};
