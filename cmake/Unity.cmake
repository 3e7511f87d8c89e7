# Batches of source files that are compiled as one, for builds that are made from scratch more often than changed.
#
# Most of the time spent on a source file goes on the headers it shares with its neighbours, so a batch parses and
# instantiates them once for several files. A batch holds files of one folder only, so that no file sees more than its
# neighbours see anyway and a new file moves no other folder's batches. A file that could change how the next one reads
# (a using-directive or using-declaration outside a function, a macro, or a window-system header, which defines bare
# words such as `Status`) ends its batch. The batches name their files from an include folder, so they are the same in
# every checkout and the compiler cache shares them.

# gulpy_unity(TARGET BASE FOLDER SIZE N): compiles the target's sources under BASE, which is one of its include folders,
# in batches of up to N files. Files with compile definitions or options of their own are left alone.
function(gulpy_unity target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE;SIZE" "")
    get_target_property(sources ${target} SOURCES)
    set(leaky "^(using[ \t]+namespace[ \t]|using[ \t]+[A-Za-z_:]+::[A-Za-z_]+;|#[ \t]*define[ \t]|#[ \t]*include[ \t]*<(SDL_syswm\\.h|X11/|EGL/))")

    set(folders "")
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source NORMALIZE)
        cmake_path(IS_PREFIX arg_BASE "${source}" NORMALIZE under)
        get_source_file_property(definitions "${source}" COMPILE_DEFINITIONS)
        get_source_file_property(options "${source}" COMPILE_OPTIONS)
        if(NOT under OR definitions OR options)
            continue()
        endif()
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${arg_BASE}" OUTPUT_VARIABLE relative)
        cmake_path(GET relative PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        list(APPEND folders ${key})
        list(APPEND files_${key} "${source}")
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(batches "")
    foreach(key IN LISTS folders)
        list(SORT files_${key})
        list(LENGTH files_${key} count)
        # Even batches: eleven files make two of six and five, not one of eight and one of three.
        math(EXPR parts "(${count} + ${arg_SIZE} - 1) / ${arg_SIZE}")
        math(EXPR limit "(${count} + ${parts} - 1) / ${parts}")
        set(index 0)
        set(batch "")
        foreach(source IN LISTS files_${key})
            list(APPEND batch "${source}")
            list(LENGTH batch size)
            file(STRINGS "${source}" leaks REGEX "${leaky}" LIMIT_COUNT 1)
            if(size EQUAL limit OR leaks)
                gulpy_unity_write(${target} "${arg_BASE}" ${key}-${index} "${batch}" batches)
                math(EXPR index "${index} + 1")
                set(batch "")
            endif()
        endforeach()
        gulpy_unity_write(${target} "${arg_BASE}" ${key}-${index} "${batch}" batches)
    endforeach()
    target_sources(${target} PRIVATE ${batches})
endfunction()

# Writes the batch `name` of `files`, unless it is already as it should be, and appends its path to `list`. A file that
# would be alone stays as it is.
function(gulpy_unity_write target base name files list)
    list(LENGTH files size)
    if(size LESS 2)
        return()
    endif()
    set(content "")
    foreach(source IN LISTS files)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${base}" OUTPUT_VARIABLE relative)
        string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(batch "${CMAKE_CURRENT_BINARY_DIR}/unity/${target}/${name}.cpp")
    file(CONFIGURE OUTPUT "${batch}" CONTENT "${content}" @ONLY)
    # Still listed, so that the files are known to the build, but compiled only through their batch.
    set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    set(${list} ${${list}} "${batch}" PARENT_SCOPE)
endfunction()
