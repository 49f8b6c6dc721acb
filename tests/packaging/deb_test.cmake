# Builds the .deb of the build in -DBUILD_DIR and checks its contents and dependencies, and
# when lintian is installed, that it finds nothing to complain about.
file(GLOB old ${BUILD_DIR}/korvani_*.deb)
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${BUILD_DIR}/korvani_*.deb)
if(NOT status EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
foreach(needed libqt6widgets6 libqt6gui6 fonts-ipafont-gothic)
  string(FIND "${depends}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()
execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(file usr/games/korvani usr/games/korvani-arena usr/share/applications/korvani.desktop
             usr/share/icons/hicolor/256x256/apps/korvani.png usr/share/doc/korvani/copyright
             usr/share/doc/korvani/changelog.gz usr/share/doc/korvani/playing.md
             usr/share/man/man6/korvani.6.gz
             usr/share/man/man6/korvani-arena.6.gz)
  string(FIND "${contents}" "./${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

find_program(LINTIAN lintian)
if(LINTIAN)
  # Errors and warnings fail the check; notes for information do not.
  execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${deb} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian: ${out}")
  endif()
  message(STATUS "lintian: clean ${out}")
else()
  message(STATUS "lintian is not installed: the package was not checked with it")
endif()
