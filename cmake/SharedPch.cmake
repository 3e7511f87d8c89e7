# Precompiled headers that all checkouts share.
#
# CMake's own hold the path of the checkout, which makes every object file a miss for ccache. These contain only
# standard and third-party code, and live in the user's cache in a folder named by the hash of what went into them.

if(DEFINED ENV{XDG_CACHE_HOME})
    set(GULPY_PCH_ROOT $ENV{XDG_CACHE_HOME}/gulpy-build)
else()
    set(GULPY_PCH_ROOT $ENV{HOME}/.cache/gulpy-build)
endif()

# Precompiles `header` unless that has been done, and stores the path of the result in `result`.
function(gulpy_build_pch header result)
    set(compile ${CMAKE_CXX_COMPILER} ${GULPY_FLAGS} -x c++-header)
    execute_process(COMMAND ${compile} -E -P -dD ${header} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    file(TIMESTAMP ${CMAKE_CXX_COMPILER} compilerDate UTC)
    string(SHA1 hash "${compile} ${compilerDate} ${expanded}")

    set(folder ${GULPY_PCH_ROOT}/${hash})
    cmake_path(GET header FILENAME name)
    set(pch ${folder}/${name}.pch)
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${pch})
        message(STATUS "Precompiling ${header}")
        file(COPY cmake/Pch.h ${header} DESTINATION ${folder})
        execute_process(COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${folder}/${name} -o ${pch}
                        WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} ${pch})
    set(${result} ${pch} PARENT_SCOPE)
endfunction()

function(gulpy_use_pch target pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch \"${pch}\"")
endfunction()
