/*
 * Fills a newly constructed enemy list with a fixed table of ids. The table is a compile-time
 * constant that is private to this source file, and the constructor is its one reader, copying it
 * into the public m_enemis in table order. The array takes its length from its entries, so an id
 * can be added or removed without adjusting a count. Spelling and letter case are part of an id:
 * the table mixes styles such as "XmasDeco", "xmasPresent" and "daz_can", and an exact string
 * comparison would treat "XmasPresent" as a different id.
 */
#include "app/content/Content_Enemies.h"

namespace {

// clang-format off
constexpr const char* kShippedIds[] = {
    "loversBoard", "XmasStarDeco", "titanicShipwreckedMale", "beachMale", "depthCharge", "SnowmanScarf", "alienFish",
    "weatherBalloon", "bottle", "IceCream", "sharkFinningBoat", "christmasPudding", "daz_jellyfish", "diverKnife",
    "sharkCageMan", "eyefish", "fishingBoat", "dazToken", "battlePassToken", "robomissile", "giftopus",
    "sharkInvaderMegalodon", "sharkInvaderTiger", "helicopter", "marlo", "XmasDeco", "enemyRoboMissile", "Elf",
    "babySeal", "spear", "daz_tall_can", "ultraMineDebris", "crabGiant", "crabNormal", "rocketSanta",
    "fishermanRegular", "mine", "daz_bottle", "leprechaun", "sharkCageWoman", "volcano", "sharkInvaderDevada",
    "sharkInvaderHammerhead", "sub", "easterEgg", "rozuOfSummer", "daz_toxicBarrel", "enemySharkLuminite",
    "megaMineDebris", "swimmerMale", "titanicShipwreckedFemale", "sharkInvaderXeno", "diverSpearGun", "turtle",
    "crabGiantBlack", "loveHeart", "daz_rings", "sharkCageLarge", "santaBazookaProjectile", "sharkInvaderAlien", "star",
    "balloon10Th", "collectableItem1", "tikiBar", "SnowmanArms", "enemySharkAbysshark", "xmasPresent", "lionfish",
    "goldSpell", "plungerEdible", "tubeMan", "ghostSharkAbility", "halloween2023ZombieMermaid", "XmasSharkDeco",
    "sharkCageSmall", "megaMine", "surfer", "cocktailCaipirinha", "Penguin", "tuna", "xmasPresentProjectile",
    "XmasBellDeco", "XmasGinermanDeco", "daz_cup", "sharkCageBoat", "titanicBoat", "toxicBarrel", "SnowmanNose",
    "sharkInvaderKraken", "sharkMan", "daz_spillMonster", "daz_can", "daz_trashBoss", "jellyfish2", "enemySharkHorror",
    "dodovBass", "harpoonMan", "fishermanCaptain", "ultraMine", "enemySharkVevarara", "reduvIvudiroDharkjira",
    "space_mine", "torpedo", "enemySharkDevada", "sharkInvaderDino", "tropical", "enemySharkViking", "jellyfish3",
    "enemyJetShark", "blobfish", "cocktailCoco", "cod", "crabSmall", "sharkInvaderMako", "sharkInvaderGreatWhite",
    "mahimahi", "daz_bag", "pelican", "barracuda", "angler", "crate", "clownFish", "enemySharkSharkjira",
    "sharkFinningMan", "beachFemale", "SnowmanBody", "enemySharkPyro", "electricEel", "enemyMosasaurus",
    "sharkInvaderMoby", "enemySharkMobyDick", "goldPot", "sharkInvaderViking", "enemySharkKraken", "heartBeatMine",
    "enemySharkMegalodon", "sharkInvaderVevarara", "sharkInvaderAbysshark", "stingray", "enemySharkGreatWhite",
    "alienEnemySharkXeno", "biPlane", "daz2023DiverBoss", "cageDiverSpearGun", "pufferFish", "main_building",
    "paraglider", "treasureChest", "sharkInvaderMosasaur", "XmasCandyStickDeco", "meteor", "sharkInvaderReef",
    "titanicCaptain", "bullet", "enemySharkZombie", "harpoonBoat", "daz_soda", "alienMiniSub", "sharkInvaderLuminite",
    "alienSharkReef", "halloween2023EvilWitch2", "enemySharkHammerhead", "enemySharkAlien", "enemyRoboShark",
    "SnowmanHat", "turkeyFish", "cocktailPineapple", "jetSki", "enemySharkDino", "mineDebris", "enemySharkReef",
    "flyingFish", "vevararaMeteor", "ThiefElf", "titanicBoatPassenger", "enemyGrinch", "gulper", "XmasRedBallDeco",
    "halloween2023EvilWitch", "enemySharkIce", "swimmerFemale", "sardine", "giftopusInk", "crabby", "jellyfish1",
    "daz_garrafa", "rareBird", "sailfish", "daz2023FishermanBoss", "skyMoon", "gemfish",
};
// clang-format on

}  // namespace

// The iterator range makes one std::string from each literal, so every instance owns its own
// copies, and editing m_enemis changes neither the table nor another instance. Since the table is
// constant-initialized, the constructor does not depend on the order in which other globals are
// set up. Anything that later appends to m_enemis adds to these ids; to replace them it has to
// clear the list first.
Content_Enemies::Content_Enemies() : m_enemis(std::begin(kShippedIds), std::end(kShippedIds)) {}
