# Refreshes the desktop's caches under HARMODAN_DATADIR (the installed
# share folder) after an install or uninstall: the MIME database, the desktop
# entries' MIME cache and the icon cache. A tool that is not installed, or a
# folder that is not there, is passed over.
set(_caches "update-mime-database|${HARMODAN_DATADIR}/mime"
            "update-desktop-database|-q|${HARMODAN_DATADIR}/applications"
            "gtk-update-icon-cache|-q|-t|-f|${HARMODAN_DATADIR}/icons/hicolor")
foreach(entry ${_caches})
  string(REPLACE "|" ";" command "${entry}")
  list(GET command 0 program)
  list(GET command -1 folder)
  find_program(found_${program} ${program})
  if(found_${program} AND IS_DIRECTORY "${folder}")
    list(REMOVE_AT command 0)
    execute_process(COMMAND ${found_${program}} ${command} OUTPUT_QUIET ERROR_QUIET)
  endif()
endforeach()
