# Read by ctest after the test program's own list. Labels the scenarios, which boot the real game and play it as a
# player does, and the save's kill tests, so that `./check --quick` can leave them out: "scenario" for the tests in
# tests/scenarios, in the other files named *Scenarios.cpp, of the suites named *Scenario and in every file that starts
# the whole game through support/Game.h or a fixture built on it (CMakeLists.txt labels the scripts and the command
# line, which run the program itself, the same way); "killed" for the save's tests in tests/save/SavingScenarios.cpp,
# which kill the game in mid-save. The window's tests share the one desktop that ./check gives them, and each looks at
# what it shows, so they run one at a time.
set(gulpyTestsDir ${CMAKE_CURRENT_LIST_DIR}/../tests)

# gulpy_label_tests LABEL SOURCE...: labels each test that the sources declare.
function(gulpy_label_tests label)
    foreach(source IN LISTS ARGN)
        # A long name goes on the line after its suite's.
        file(READ ${source} text)
        string(REGEX MATCHALL "\nTEST(_F|_P)?\\([A-Za-z0-9_]+,[ \n]*[A-Za-z0-9_]+\\)" lines "${text}")
        foreach(line IN LISTS lines)
            if(line MATCHES "TEST(_F|_P)?\\(([A-Za-z0-9_]+),[ \n]*([A-Za-z0-9_]+)\\)")
                set("declared ${CMAKE_MATCH_2}.${CMAKE_MATCH_3}" TRUE)
            endif()
        endforeach()
    endforeach()
    # A test of a parameter is listed as "Prefix/Suite.Name/row  # GetParam() = 3".
    foreach(test IN LISTS gulpy-tests_TESTS)
        string(REGEX REPLACE "^[A-Za-z0-9_]+/" "" name "${test}")
        string(REGEX REPLACE "/.*" "" name "${name}")
        if(DEFINED "declared ${name}")
            set_tests_properties("${test}" PROPERTIES LABELS ${label})
        endif()
    endforeach()
endfunction()

file(GLOB scenarioSources ${gulpyTestsDir}/scenarios/*.cpp)
file(GLOB_RECURSE namedScenarios ${gulpyTestsDir}/*Scenarios.cpp)
list(FILTER namedScenarios EXCLUDE REGEX "/save/SavingScenarios.cpp$")
list(APPEND scenarioSources ${namedScenarios})
# A test that starts the whole game goes through the splash and the menus before it checks anything, a few seconds
# each; a file is such a test's when it includes support/Game.h or a header of tests/ that does, however deep.
file(GLOB_RECURSE testSources ${gulpyTestsDir}/*.cpp)
file(GLOB_RECURSE testHeaders RELATIVE ${gulpyTestsDir} ${gulpyTestsDir}/*.h)
set(gameHeaders support/Game.h)
set(growing TRUE)
while(growing)
    set(growing FALSE)
    list(JOIN gameHeaders "|" alternatives)
    string(REPLACE "." "\\." alternatives "${alternatives}")
    foreach(header IN LISTS testHeaders)
        list(FIND gameHeaders ${header} known)
        if(known EQUAL -1)
            file(STRINGS ${gulpyTestsDir}/${header} including REGEX "^#include \"(${alternatives})\"")
            if(including)
                list(APPEND gameHeaders ${header})
                set(growing TRUE)
            endif()
        endif()
    endforeach()
endwhile()
list(JOIN gameHeaders "|" alternatives)
string(REPLACE "." "\\." alternatives "${alternatives}")
foreach(source IN LISTS testSources)
    file(STRINGS ${source} including REGEX "^#include \"(${alternatives})\"")
    if(including)
        list(APPEND scenarioSources ${source})
    endif()
endforeach()
list(FILTER scenarioSources EXCLUDE REGEX "/save/SavingScenarios.cpp$")
gulpy_label_tests(scenario ${scenarioSources})
foreach(test IN LISTS gulpy-tests_TESTS)
    if(test MATCHES "^([A-Za-z0-9_]+/)?[A-Za-z0-9_]*Scenario\\.")
        set_tests_properties("${test}" PROPERTIES LABELS scenario)
    endif()
endforeach()
gulpy_label_tests(killed ${gulpyTestsDir}/save/SavingScenarios.cpp)

foreach(test IN LISTS gulpy-tests_TESTS)
    if(test MATCHES "^(Window|ShaderPrewarmer)\\.")
        # The system's GL driver, which only these tests load into a real window, is unloaded before the leak check
        # runs, so what it keeps cannot even be traced to it; the sanitizers' other checks still apply.
        set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK desktop ENVIRONMENT "LSAN_OPTIONS=detect_leaks=0")
    endif()
endforeach()
