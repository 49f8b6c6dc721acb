# Installs the build (-DBUILD_DIR) into -DPREFIX and checks what a desktop needs is there:
# the programs where Debian puts games, the menu entry, icons, metadata and manual pages.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    games/korvani
    games/korvani-arena
    share/applications/korvani.desktop
    share/metainfo/io.github.korvani.korvani.metainfo.xml
    share/man/man6/korvani.6.gz
    share/man/man6/korvani-arena.6.gz
    share/doc/korvani/copyright
    share/doc/korvani/changelog.gz
    share/doc/korvani/playing.md)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/korvani.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The player's guide is the README's Playing section, whole: from the faces to the record.
file(READ ${PREFIX}/share/doc/korvani/playing.md guide)
foreach(words "# Playing Korvani" "click a face" "F1 opens the rules" "F2 opens the game record"
              "passes" "Nothing is saved")
  string(FIND "${guide}" "${words}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the player's guide lacks '${words}'")
  endif()
endforeach()
string(FIND "${guide}" "## Installing" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the player's guide runs on past the Playing section")
endif()

execute_process(COMMAND desktop-file-validate ${PREFIX}/share/applications/korvani.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}")
endif()
execute_process(COMMAND appstreamcli validate --no-net
                        ${PREFIX}/share/metainfo/io.github.korvani.korvani.metainfo.xml
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}")
endif()

# The manual pages read without a warning from man itself.
foreach(page korvani korvani-arena)
  execute_process(COMMAND man --warnings -E UTF-8 -l ${PREFIX}/share/man/man6/${page}.6.gz
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "man ${page}: ${out}")
  endif()
endforeach()
