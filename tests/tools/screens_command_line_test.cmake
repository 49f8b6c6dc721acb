# Runs korvani-screens (-DPROGRAM=path) with options it must refuse before opening any window.
include(${CMAKE_CURRENT_LIST_DIR}/command_line.cmake)

expect_refused("triples@setup,game,end,kifu" "--frobnicate")
run(out status err game x)
if(NOT status EQUAL 2 OR NOT err MATCHES "^korvani-screens: seed: 'x' [^\n]*0\\.\\.18446744073709551615[^\n]*\n$")
  message(FATAL_ERROR "a bad seed: status ${status}: ${err}")
endif()
expect_help("Usage: korvani-screens")
