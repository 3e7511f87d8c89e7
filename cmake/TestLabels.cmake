# Read by ctest after the test program's own list. Labels the scenarios, which boot the real game and play it as a
# player does, and the save's kill tests, so that `./check --quick` can leave them out: "scenario" for the tests in
# tests/scenarios, in the other files named *Scenarios.cpp and of the suites named *Scenario (CMakeLists.txt labels the
# scripts and the command line, which run the program itself, the same way); "killed" for the save's tests in
# tests/save/SavingScenarios.cpp, which kill the game in mid-save. The window's tests share the one desktop that ./check
# gives them, and each looks at what it shows, so they run one at a time.
set(gulpyTestsDir ${CMAKE_CURRENT_LIST_DIR}/../tests)

# gulpy_label_tests LABEL SOURCE...: labels each test that the sources declare.
function(gulpy_label_tests label)
    set(declared)
    foreach(source IN LISTS ARGN)
        file(STRINGS ${source} lines REGEX "^TEST(_F|_P)?\\(")
        foreach(line IN LISTS lines)
            if(line MATCHES "^TEST(_F|_P)?\\(([A-Za-z0-9_]+), *([A-Za-z0-9_]+)\\)")
                list(APPEND declared "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
            endif()
        endforeach()
    endforeach()
    # A test of a parameter is listed as "Prefix/Suite.Name/row  # GetParam() = 3".
    foreach(test IN LISTS gulpy-tests_TESTS)
        string(REGEX REPLACE "^[A-Za-z0-9_]+/" "" name "${test}")
        string(REGEX REPLACE "/.*" "" name "${name}")
        list(FIND declared "${name}" found)
        if(found GREATER -1)
            set_tests_properties("${test}" PROPERTIES LABELS ${label})
        endif()
    endforeach()
endfunction()

file(GLOB scenarioSources ${gulpyTestsDir}/scenarios/*.cpp)
file(GLOB_RECURSE namedScenarios ${gulpyTestsDir}/*Scenarios.cpp)
list(FILTER namedScenarios EXCLUDE REGEX "/save/SavingScenarios.cpp$")
list(APPEND scenarioSources ${namedScenarios})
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
