# The compiler, its flags, the linker and the compiler cache.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Gulpy needs clang 19 or later: g++ 12 runs destructors twice in co_await expressions. "
                        "Configure with `cmake --preset default`.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# The precompiled headers are built with this same list.
set(GULPY_FLAGS
    -std=c++20 -ffp-contract=off
    -Wall -Wextra -Werror
    -Wno-invalid-offsetof            # registered fields are offsets into classes that have virtual functions
    -Wno-missing-field-initializers  # option structs are filled in by name, in part
    -Wno-unused-parameter -Wno-unused-private-field
    -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -DGLM_ENABLE_EXPERIMENTAL)

if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(APPEND GULPY_FLAGS -O0 -g)
elseif(GULPY_SANITIZE)
    list(APPEND GULPY_FLAGS -O1 -g1)
else()
    list(APPEND GULPY_FLAGS -O2 -g1)
endif()

if(GULPY_SANITIZE)
    list(APPEND GULPY_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(GULPY_FUZZ)
    list(APPEND GULPY_FLAGS -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
endif()

# ccache hands the compiler paths relative to build/<preset>, hence the second map.
add_compile_options(${GULPY_FLAGS} -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=../../=)
add_link_options(-fuse-ld=mold -Wl,--as-needed)
# Otherwise, when the code ends just short of a page, mold write-protects an unmapped page and the program cannot start.
add_link_options(-Wl,-z,separate-loadable-segments)

# A link takes gigabytes of memory.
set_property(GLOBAL PROPERTY JOB_POOLS link=1)
set(CMAKE_JOB_POOL_LINK link)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
