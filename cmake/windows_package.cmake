# The Windows ZIP: dsimplex.exe, the examples, the README, the licence and the manual as plain
# text, since Windows has no man. Everything sits at the top of the ZIP's one folder.
install(TARGETS dsimplex RUNTIME DESTINATION .)
install(DIRECTORY examples/ DESTINATION examples FILES_MATCHING PATTERN "*.txt" PATTERN "*.lp" PATTERN "*.work")
install(FILES README.md LICENSE DESTINATION .)

# The page names the examples where the ZIP has them: beside dsimplex.exe.
include(cmake/manual_page.cmake)
dsimplex_write_manual_page(${PROJECT_SOURCE_DIR}/dsimplex.1 ${PROJECT_BINARY_DIR}/dsimplex.1 .)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS dsimplex.1)
find_program(DSIMPLEX_GROFF groff REQUIRED)
set(manual ${PROJECT_BINARY_DIR}/dsimplex-manual.txt)
# Plain characters: no escape sequences and no overstriking for bold and underline. The page's
# Windows text (register windows), with CR LF line ends and a byte order mark for Notepad.
add_custom_command(OUTPUT ${manual}
                   COMMAND ${DSIMPLEX_GROFF} -K utf8 -rwindows=1 -man -Tutf8 -P-cbou
                           ${PROJECT_BINARY_DIR}/dsimplex.1 > ${manual}.lf
                   COMMAND ${CMAKE_COMMAND} -DINPUT=${manual}.lf -DOUTPUT=${manual}
                           -P ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
                   DEPENDS ${PROJECT_BINARY_DIR}/dsimplex.1 ${PROJECT_SOURCE_DIR}/cmake/windows_text.cmake
                   VERBATIM)
add_custom_target(dsimplex_manual_text ALL DEPENDS ${manual})
install(FILES ${manual} DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME dsimplex)
set(CPACK_PACKAGE_VENDOR "the dsimplex authors")
set(CPACK_PACKAGE_FILE_NAME dsimplex-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
