# The manual page names the directory of the installed examples in one string definition,
# ".ds docdir"; this writes a copy of the page with that directory set.
function(dsimplex_write_manual_page source output docdir)
  file(READ "${source}" page)
  string(REGEX MATCH "\n\\.ds docdir [^\n]*" line "${page}")
  if(NOT line)
    message(FATAL_ERROR "${source} has no \".ds docdir\" line")
  endif()
  string(REPLACE "${line}" "\n.ds docdir ${docdir}" page "${page}")
  file(WRITE "${output}" "${page}")
endfunction()
