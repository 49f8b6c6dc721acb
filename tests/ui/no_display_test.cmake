# korvani started where no graphical display can be opened (-DPROGRAM=path): one line on stderr
# that says it needs one and names what it tried, nothing on stdout, status 1. Each case is the
# environment's display variables (and the command line) and the line's end.

function(expect_no_display what line)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM --unset=XDG_SESSION_TYPE
                          --unset=XDG_CURRENT_DESKTOP --unset=XDG_SESSION_DESKTOP ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(expected "korvani: needs a graphical display; tried ${line}\n")
  if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR NOT err STREQUAL expected)
    message(FATAL_ERROR "${what}: status ${status}, stdout '${out}', stderr '${err}'; "
                        "expected status 1 and '${expected}'")
  endif()
endfunction()

expect_no_display("no display at all" "platform xcb with DISPLAY not set" ${PROGRAM})
# Port 6000 + 4242 on this machine: no X server listens there.
expect_no_display("a display that does not answer" "platform xcb with DISPLAY=:4242"
                  DISPLAY=:4242 ${PROGRAM})
expect_no_display("a platform that is not there, from the environment"
                  "platform no-such-platform, named by QT_QPA_PLATFORM"
                  QT_QPA_PLATFORM=no-such-platform ${PROGRAM})
expect_no_display("a platform that is not there, from the command line"
                  "platform no-such-platform, named by -platform"
                  ${PROGRAM} -platform no-such-platform)
expect_no_display("a Wayland session with neither display"
                  "platform wayland with WAYLAND_DISPLAY not set, then xcb with DISPLAY not set"
                  XDG_SESSION_TYPE=wayland ${PROGRAM})
