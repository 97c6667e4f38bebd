# Refreshes the desktop's caches after an install or uninstall: each entry of
# HARMODAN_CACHE_COMMANDS is a command and its arguments separated by "|"; a
# command that is not installed is passed over.
foreach(entry ${HARMODAN_CACHE_COMMANDS})
  string(REPLACE "|" ";" command "${entry}")
  list(GET command 0 program)
  list(GET command -1 folder)
  find_program(found_${program} ${program})
  if(found_${program} AND IS_DIRECTORY "${folder}")
    list(REMOVE_AT command 0)
    execute_process(COMMAND ${found_${program}} ${command} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  endif()
endforeach()
