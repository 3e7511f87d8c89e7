# Read by ctest after the test program's own list. Without timings of its own (in a fresh build folder), ctest starts
# the tests in the order they were declared, and a test of several minutes that comes late runs on alone after all the
# others have finished. These tests are started first. Their costs are their seconds under the sanitizers, or about
# three times those of the optimised build where no figure under the sanitizers was taken; only their order matters,
# and a later run goes by its own timings instead.
set(gulpySlowTests
    KilledAtAnyMoment.APaymentIsGrantedOnceADuelsWagerAndClaimArePaidOnceAndTheSaveIsWholeAtTheNextStart 550
    PaymentScenario.APurchaseThatGoesWrongEndsAsThePlayerExpectsAndAPaidOrderIsGrantedOnceAtTheNextStart 250
    Scenario/FailingMoment.EndsInTheGameOrAPopupThatClosesAndLeavesTheSaveWhole/duel_lobby_register_12 240
    Scenario/FailingMoment.EndsInTheGameOrAPopupThatClosesAndLeavesTheSaveWhole/duel_lobby_pvppoint_13 240
    DeterminismScenario.TheSameSeedAndInputGiveTheSameFiveMinutes 240
    MonkeyScenario.RandomInputBringsNoErrorNoDebtAndNoTrap 170
    NewsOfferScenario.AnOfferPaidBeforeTheGameDiedIsGrantedWholeOnceAtTheNextStart 110
    HalloweenScenario.TheMermaidsAreLedHomeATipIsClaimedAndTheWitchIsBeatenTwiceAcrossAQuit 100
    AnyWindow.ShowsTheMainMenuAndItsPopupsWholeAndReadable/AsANewcomer 110
    AnyWindow.ShowsTheMainMenuAndItsPopupsWholeAndReadable/EveryFeatureOpen 100
    RunScenario.EveryTierAndEachOfTheFirstSharksCanRun 100
    PowerUpReached.ANewcomerTakesTheSkateboardForAnAdvertBeforeTheFourthRun 80
    WarmingSeaScenario.EachPhaseIsPlayedInTurnUpToTheJellyfishBossesOf2100AndThePrizeWaits 80
    AnyWindow.ShowsTheEquipmentWholeAndReadable/AsANewcomer 80
    AnyWindow.ShowsTheEquipmentWholeAndReadable/EveryFeatureOpen 80
    SeasonalSets.StayOffUntilTheirSeasonIsSwitchedOn 80
    Loading.FiguresOutOfRangeStillGiveAGameThatPlays 80
    Scenario/DuelPlayThrough.TheClockEndsTheRunAndTheResultPaysAWinOnce/Keyboard 80
    Scenario/FailingMoment.EndsInTheGameOrAPopupThatClosesAndLeavesTheSaveWhole/competition_run_ZQX_Submit_15 70
    Scenario/DuelPlayThrough.TheClockEndsTheRunAndTheResultPaysAWinOnce/Mouse 65
    Scenario/FailingMoment.EndsInTheGameOrAPopupThatClosesAndLeavesTheSaveWhole/run_gamelog_3 65
    Scenario/DuelPlayThrough.TheClockEndsTheRunAndTheResultPaysAWinOnce/Gamepad 60
    HalloweenScenario.ACollectedPumpkinStaysGoneInTheNextRunsAndOnTheMap 60)

list(LENGTH gulpySlowTests gulpySlowLength)
math(EXPR gulpySlowLast "${gulpySlowLength} - 1")
foreach(index RANGE 0 ${gulpySlowLast} 2)
    math(EXPR costIndex "${index} + 1")
    list(GET gulpySlowTests ${index} name)
    list(GET gulpySlowTests ${costIndex} cost)
    # A test of a parameter is named with the parameter's value after it, as "Suite/Test.Name/row  # GetParam() = 3".
    # A test renamed or removed is passed over: ctest refuses properties for a test it does not have.
    list(FIND gulpy-tests_TESTS ${name} found)
    if(found EQUAL -1 AND name MATCHES "/")
        set(named ${gulpy-tests_TESTS})
        list(FILTER named INCLUDE REGEX "^${name}  # ")  # the names hold no sign of a pattern but the dot
        list(LENGTH named count)
        if(count EQUAL 1)
            list(GET named 0 name)
            set(found 0)
        endif()
    endif()
    if(found GREATER -1)
        set_tests_properties("${name}" PROPERTIES COST ${cost})
    endif()
endforeach()

# The kills' test runs eight lanes of games side by side, each with a game of its own that it kills: it takes the cores
# and the memory of eight tests (under the sanitizers some 11 GiB), so ctest counts it as eight, which keeps the whole
# suite within the memory of a machine of 24 GiB. It spreads its kills over what a start takes, so it lasts longer the
# busier the machine; its limit is only there to end a hang.
set(gulpyKills KilledAtAnyMoment.APaymentIsGrantedOnceADuelsWagerAndClaimArePaidOnceAndTheSaveIsWholeAtTheNextStart)
list(FIND gulpy-tests_TESTS ${gulpyKills} found)
if(found GREATER -1)
    set_tests_properties(${gulpyKills} PROPERTIES PROCESSORS 8 TIMEOUT 1500)
endif()
