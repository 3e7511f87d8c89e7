# Read by ctest after the test program's own list. Without timings of its own (in a fresh build folder), ctest starts
# the tests in the order they were declared, and a test of several minutes that comes late runs on alone after all the
# others have finished. These tests are started first. Their costs are their seconds under the sanitizers; only
# their order matters, and a later run goes by its own timings instead.
set(gulpySlowTests
    KilledAtAnyMoment.APaymentIsGrantedOnceADuelsWagerAndClaimArePaidOnceAndTheSaveIsWholeAtTheNextStart 550
    PaymentScenario.APurchaseThatGoesWrongEndsAsThePlayerExpectsAndAPaidOrderIsGrantedOnceAtTheNextStart 250
    DeterminismScenario.TheSameSeedAndInputGiveTheSameFiveMinutes 240
    MonkeyScenario.RandomInputBringsNoErrorNoDebtAndNoTrap 170
    NewsOfferScenario.AnOfferPaidBeforeTheGameDiedIsGrantedWholeOnceAtTheNextStart 110
    AnyWindow.ShowsTheMainMenuAndItsPopupsWholeAndReadable 110
    RunScenario.EveryTierAndEachOfTheFirstSharksCanRun 100
    PowerUpReached.ANewcomerTakesTheSkateboardForAnAdvertBeforeTheFourthRun 80
    WarmingSeaScenario.EachPhaseIsPlayedInTurnUpToTheJellyfishBossesOf2100AndThePrizeWaits 80
    AnyWindow.ShowsTheEquipmentWholeAndReadable 80
    SeasonalSets.StayOffUntilTheirSeasonIsSwitchedOn 80
    Loading.FiguresOutOfRangeStillGiveAGameThatPlays 80)

list(LENGTH gulpySlowTests gulpySlowLength)
math(EXPR gulpySlowLast "${gulpySlowLength} - 1")
foreach(index RANGE 0 ${gulpySlowLast} 2)
    math(EXPR costIndex "${index} + 1")
    list(GET gulpySlowTests ${index} name)
    list(GET gulpySlowTests ${costIndex} cost)
    # A test renamed or removed is passed over: ctest refuses properties for a test it does not have.
    list(FIND gulpy-tests_TESTS ${name} found)
    if(found GREATER -1)
        set_tests_properties(${name} PROPERTIES COST ${cost})
    endif()
endforeach()
