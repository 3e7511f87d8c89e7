# The program finds its content at ../share/gulpy/content, so a prefix can be moved as a whole.
install(TARGETS gulpy DESTINATION bin)
install(DIRECTORY content DESTINATION share/gulpy)
install(FILES content/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME gulpy.svg)

# The desktop entry gives the program's whole path, since a prefix need not be on the PATH. `--prefix` can change that
# path after configuring, so the entry is written while installing.
install(CODE "set(entryTemplate \"${CMAKE_SOURCE_DIR}/cmake/gulpy.desktop.in\")")
install(CODE "set(entry \"${CMAKE_BINARY_DIR}/gulpy.desktop\")")
install(CODE [[
    get_filename_component(program "${CMAKE_INSTALL_PREFIX}/bin/gulpy" ABSOLUTE)
    configure_file("${entryTemplate}" "${entry}" @ONLY)
]])
install(FILES ${CMAKE_BINARY_DIR}/gulpy.desktop DESTINATION share/applications)
