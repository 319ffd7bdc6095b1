# Installs BUILD_DIR into PREFIX, checks the installed files and that the manual page names the
# examples under PREFIX, and runs the installed dsimplex on the installed example, comparing its
# output with EXPECTED byte for byte.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(installed bin/dsimplex share/man/man1/dsimplex.1.gz share/doc/dsimplex/examples/textbook.txt
                  share/doc/dsimplex/examples/dual_then_primal.txt share/doc/dsimplex/copyright
                  share/doc/dsimplex/changelog.gz)
  if(NOT EXISTS "${PREFIX}/${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
execute_process(COMMAND gzip -dc "${PREFIX}/share/man/man1/dsimplex.1.gz" OUTPUT_VARIABLE page)
string(FIND "${page}" "\n.ds docdir ${PREFIX}/share/doc/dsimplex\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed manual page does not name the examples under ${PREFIX}")
endif()
execute_process(COMMAND "${PREFIX}/bin/dsimplex" "${PREFIX}/share/doc/dsimplex/examples/textbook.txt"
                OUTPUT_FILE "${PREFIX}/textbook.out" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed dsimplex exited with ${status}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PREFIX}/textbook.out" "${EXPECTED}"
                RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "the installed dsimplex printed other bytes than ${EXPECTED}")
endif()
