#pragma once

#include <string>
#include <vector>

/// The regional edition's build configuration.
class AppConfig {
public:
    static AppConfig& Instance() {
        static AppConfig instance;
        return instance;
    }

    std::string bundleVersion = "9.13.10";
    /// The people among the spawn types. They appear only while the server allows it.
    std::vector<std::string> spawnerShieldIDList = {"diverKnife",
                                                    "diverSpearGun",
                                                    "swimmerMale",
                                                    "swimmerFemale",
                                                    "beachFemale",
                                                    "beachMale",
                                                    "tubeMan",
                                                    "harpoonMan",
                                                    "paraglider",
                                                    "rocketSanta",
                                                    "rozuOfSummer",
                                                    "titanicShipwreckedMale",
                                                    "titanicShipwreckedFemale",
                                                    "sharkCageMan",
                                                    "sharkCageWoman",
                                                    "sharkFinningMan",
                                                    "fishermanRegular",
                                                    "fishermanCaptain",
                                                    "cageDiverSpearGun",
                                                    "titanicCaptain",
                                                    "jetSki",
                                                    "marlo",
                                                    "surfer",
                                                    "sharkMan"};
};
