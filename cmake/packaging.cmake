# Install rules and packages: the binary, the manual page, the examples, the copyright and the
# changelog; cpack makes a .deb of the same files.
include(GNUInstallDirs)
install(TARGETS dsimplex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.txt" PATTERN "*.lp")

# The manual page names the installed examples. This build's copy, for reading with man -l,
# names them under this build's prefix; the installed copy is written again at install time,
# so that it names them under the prefix it is really installed into (cmake --install --prefix,
# or /usr in the .deb).
include(cmake/manual_page.cmake)
dsimplex_write_manual_page(${PROJECT_SOURCE_DIR}/dsimplex.1 ${PROJECT_BINARY_DIR}/dsimplex.1
                           ${CMAKE_INSTALL_FULL_DOCDIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS dsimplex.1)

if(UNIX)
  # The changelog's latest entry and the manual page's title line are this version's.
  file(STRINGS packaging/changelog latest LIMIT_COUNT 1)
  if(NOT latest MATCHES "^dsimplex \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with an entry for ${PROJECT_VERSION}")
  endif()
  file(STRINGS dsimplex.1 title REGEX "^\\.TH ")
  if(NOT title MATCHES "\"dsimplex ${PROJECT_VERSION}\"")
    message(FATAL_ERROR "the .TH line of dsimplex.1 does not name dsimplex ${PROJECT_VERSION}")
  endif()
  install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(CODE "
    set(DSIMPLEX_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
    set(DSIMPLEX_STAGING_DIR \"${PROJECT_BINARY_DIR}/install-docs\")
    set(DSIMPLEX_DOCDIR \"${CMAKE_INSTALL_DOCDIR}\")
    set(DSIMPLEX_MANDIR \"${CMAKE_INSTALL_MANDIR}\")
  ")
  install(SCRIPT cmake/install_docs.cmake)

  # The .deb, as Debian's policy and lintian want it.
  set(DSIMPLEX_PACKAGE_CONTACT "the dsimplex authors <authors@dsimplex.org>"
      CACHE STRING "Maintainer of the .deb: name <address>")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME dsimplex)
  set(CPACK_PACKAGE_VENDOR "the dsimplex authors")
  set(CPACK_PACKAGE_CONTACT "${DSIMPLEX_PACKAGE_CONTACT}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simplex method on a tableau, printing every step")
  # The summary above is the synopsis line; this is the extended description below it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "dsimplex solves one linear program given in simplex-tableau form, starting
from the basis the problem file names: by the dual simplex method while some
right-hand side is negative, then by the primal simplex method. After every
pass it prints the whole tableau with the pivot element marked, the basic
solution and the objective value, for checking hand calculations, and it ends
with a verdict: optimal, unbounded or empty. Its text is Windows-1251, shown
as UTF-8 on a terminal whose locale is UTF-8.")
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
endif()
include(CPack)
