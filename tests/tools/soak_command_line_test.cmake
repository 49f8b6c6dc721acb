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
