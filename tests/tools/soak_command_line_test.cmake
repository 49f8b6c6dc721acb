# Runs korvani-soak (-DPROGRAM=path, -DCORPUS=folder) the way a person would.
include(${CMAKE_CURRENT_LIST_DIR}/command_line.cmake)

expect_refused("--events|abc@1..9223372036854775807" "--events|-5@1..9223372036854775807"
               "--events|0@1..9223372036854775807" "--seed|abc@0..18446744073709551615"
               "--seconds|nan@0.001..1e+09" "--seconds|-1@0.001..1e+09" "--replay|/nonexistent"
               "--replay|${CMAKE_CURRENT_LIST_FILE}" "--frobnicate" "--events"
               "--seconds|5|--events|10")
expect_help("Usage: korvani-soak")
expect_write_error_reported(--seed 1 --events 10)
expect_write_error_reported(--replay ${CORPUS})

run(out status err --seed 1 --events 50)
if(NOT status EQUAL 0 OR NOT out MATCHES "^50 events, ")
  message(FATAL_ERROR "--events 50: status ${status}: ${out} ${err}")
endif()

# A replayed file that cannot be read (here one whose every read fails) is named with the reason,
# in one line, status 2; the match is never judged from what could not be read.
if(EXISTS /proc/self/mem)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/unreadable_replay)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK /proc/self/mem ${folder}/mem SYMBOLIC)
  run(out status err --replay ${folder})
  if(NOT status EQUAL 2 OR NOT err MATCHES "^korvani-soak: cannot read [^\n]*mem: Input/output error\n$")
    message(FATAL_ERROR "--replay of an unreadable file: status ${status}: ${err}")
  endif()
  file(REMOVE_RECURSE ${folder})
endif()
