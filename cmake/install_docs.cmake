# Install step of the manual page and the changelog, run by cmake --install and by cpack: the
# page is written for the prefix it is installed into; both are compressed as Debian wants
# (gzip -9n: best compression, no name or time stamp, so the bytes are reproducible).
foreach(dir DOCDIR MANDIR)
  if(IS_ABSOLUTE "${DSIMPLEX_${dir}}")
    set(CMAKE_INSTALL_FULL_${dir} "${DSIMPLEX_${dir}}")
  else()
    set(CMAKE_INSTALL_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${DSIMPLEX_${dir}}")
  endif()
endforeach()

file(MAKE_DIRECTORY "${DSIMPLEX_STAGING_DIR}")
include("${DSIMPLEX_SOURCE_DIR}/cmake/manual_page.cmake")
dsimplex_write_manual_page("${DSIMPLEX_SOURCE_DIR}/dsimplex.1" "${DSIMPLEX_STAGING_DIR}/dsimplex.1"
                           "${CMAKE_INSTALL_FULL_DOCDIR}")
configure_file("${DSIMPLEX_SOURCE_DIR}/packaging/changelog" "${DSIMPLEX_STAGING_DIR}/changelog"
               COPYONLY)
foreach(name dsimplex.1 changelog)
  execute_process(COMMAND gzip -9nf "${DSIMPLEX_STAGING_DIR}/${name}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip -9n ${name} failed: ${status}")
  endif()
endforeach()

file(INSTALL "${DSIMPLEX_STAGING_DIR}/dsimplex.1.gz" DESTINATION "${CMAKE_INSTALL_FULL_MANDIR}/man1"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL "${DSIMPLEX_STAGING_DIR}/changelog.gz" DESTINATION "${CMAKE_INSTALL_FULL_DOCDIR}"
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
