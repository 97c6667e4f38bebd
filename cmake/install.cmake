# make install / make uninstall: the program, hmdtool, the manual, the demo
# scenario, the default settings, the desktop entry, the scenario files' MIME
# type with its icons, and hmdtool's man page, in the usual folders under
# CMAKE_INSTALL_PREFIX (DESTDIR is honoured as usual).
include(GNUInstallDirs)

set(HARMODAN_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/harmodan)
# The program finds its data relative to its own file, so an installed tree
# can be moved (or unpacked into a DESTDIR) as a whole.
file(RELATIVE_PATH HARMODAN_DATA_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${HARMODAN_INSTALL_DATADIR})
# (Source properties belong to the folder that defines the target that
# compiles the file.)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/data_folder.cpp TARGET_DIRECTORY harmodan_platform APPEND
             PROPERTY COMPILE_DEFINITIONS HARMODAN_DATA_FROM_BIN="${HARMODAN_DATA_FROM_BIN}")

if(TARGET harmodan)
  install(TARGETS harmodan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/manual.html ${CMAKE_SOURCE_DIR}/desktop/harmodan.ini
          DESTINATION ${HARMODAN_INSTALL_DATADIR})
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/harmodan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/harmodan.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/harmodan_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME harmodan.png)
    install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/application-x-harmodan-scenario_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
            RENAME application-x-harmodan-scenario.png)
  endforeach()
endif()

if(TARGET hmdtool)
  install(TARGETS hmdtool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_SOURCE_DIR}/docs/hmdtool.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(TARGET demo_scenario_files)
  # The scenarios drawn at build time, as they lie beside the program, without
  # what playing them in the build tree left there (saved games, variables).
  install(DIRECTORY ${CMAKE_BINARY_DIR}/scenarios/ DESTINATION ${HARMODAN_INSTALL_DATADIR}/scenarios
          PATTERN "Save" EXCLUDE)
endif()

# The desktop's caches, when installing for real (a DESTDIR is a package's
# staging tree, whose caches its own installation refreshes).
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    set(HARMODAN_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    if(NOT IS_ABSOLUTE \"\${HARMODAN_DATADIR}\")
      set(HARMODAN_DATADIR \"\${CMAKE_INSTALL_PREFIX}/\${HARMODAN_DATADIR}\")  # the prefix of this install
    endif()
    include(\"${CMAKE_SOURCE_DIR}/cmake/desktop_caches.cmake\")
  endif()")

add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
                          -DHARMODAN_DATADIR=${CMAKE_INSTALL_FULL_DATADIR} -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
                  COMMENT "Removing the installed files" VERBATIM)
