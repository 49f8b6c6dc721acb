# Runs korvani-arena (-DPROGRAM=path) the way a person would and checks what it answers.
include(${CMAKE_CURRENT_LIST_DIR}/command_line.cmake)

expect_refused("--games|0@1..2147483647" "--games|-3@1..2147483647" "--games|abc@1..2147483647"
               "--types|2,3,4,6@2..5" "--types|2,3,4@2..5" "--mode|triples@singles,doubles"
               "--frobnicate" "--max-plies|x@1..100000" "--max-plies|100001@1..100000" "--jobs" "--jobs|0@1..2147483647"
               "--seed|-1@0..18446744073709551615" "--report-every|0@1..2147483647"
               "--summarize" "--summarize|runs.txt|--games|3" "--signature|--rotate"
               "--trust" "--summarize|runs.txt|--record-file|f.gz" "--perft|1|--record-file|f.gz")
expect_help("Usage: korvani-arena")
# The help's closing notes stand as paragraphs of their own: the exit statuses, then perft.
run(help status err --help)
if(NOT help MATCHES "\n\nExit status: [^\n]*\n\nperft \\(--perft D\\) counts")
  message(FATAL_ERROR "--help: the exit statuses and perft's note run together: ${help}")
endif()
expect_write_error_reported(--seed 1 --games 2)
expect_write_error_reported(--seed 1 --games 2 --record)
expect_write_error_reported(--signature --jobs ${JOBS})
# --record-file where it cannot be written: said with its reason, status 1; a full disk stops the
# run after the games that fit.
run(out status err --seed 1 --games 2 --record-file /nonexistent/records.gz)
if(NOT status EQUAL 1 OR NOT out STREQUAL "" OR
   NOT err STREQUAL "korvani-arena: cannot write /nonexistent/records.gz: No such file or directory\n")
  message(FATAL_ERROR "--record-file /nonexistent/records.gz: status ${status}: ${out} ${err}")
endif()
if(EXISTS /dev/full)
  run(out status err --seed 1 --games 2 --record-file /dev/full --jobs 1)
  if(NOT status EQUAL 1 OR NOT err MATCHES "^korvani-arena: cannot write /dev/full: No space left on device\n$"
     OR NOT out MATCHES "the record file could not be written: the table holds the first 0 of 2 games")
    message(FATAL_ERROR "--record-file /dev/full: status ${status}: ${out} ${err}")
  endif()
endif()

# The same seed gives the same records whatever the number of jobs; interim tables go to stderr
# only.
function(records out_var)
  run(out status err --seed 7 --games 12 --rotate --record ${ARGN})
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "records ${ARGN}: status ${status}: ${err}")
  endif()
  string(REGEX MATCHALL "(game|first|move|mated|pass|end) [^\n]*\n" lines "${out}")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()
records(one --jobs 1)
records(many --jobs ${JOBS})
if(NOT one STREQUAL many)
  message(FATAL_ERROR "records differ between --jobs 1 and --jobs ${JOBS}")
endif()
if(NOT one MATCHES "^game 7 1 2 3 4 5\n;first [1-4]\n;move 1 ")
  message(FATAL_ERROR "unexpected record start: ${one}")
endif()
string(REGEX MATCHALL "end [^\n]*" ends "${one}")
list(LENGTH ends games)
if(NOT games EQUAL 12)
  message(FATAL_ERROR "expected 12 records, got ${games}")
endif()

# The interim tables go to stderr only, cover the first N, 2N, ... games in seed order whatever
# the number of jobs, and each equals the table of a run of that many games. The think times and
# the speed differ from run to run; the rest must not.
function(without_timings var)
  string(REGEX REPLACE "( +[0-9]+\\.[0-9]+)( +[0-9]+\\.[0-9]+)( +[0-9]+\\.[0-9]+)\n" "\n" text
         "${${var}}")
  string(REGEX REPLACE "[0-9.]+ games per second[^\n]*\n" "" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
run(plain status err --seed 7 --games 8 --rotate --jobs ${JOBS})
run(reported status interim_many --seed 7 --games 8 --rotate --jobs ${JOBS} --report-every 4)
run(reported_alone status interim_one --seed 7 --games 8 --rotate --jobs 1 --report-every 4)
run(first_four status err --seed 7 --games 4 --rotate --jobs ${JOBS})
foreach(var plain reported interim_many interim_one first_four)
  without_timings(${var})
endforeach()
if(NOT status EQUAL 0 OR NOT plain STREQUAL reported)
  message(FATAL_ERROR "--report-every changed stdout: ${plain} / ${reported}")
endif()
if(NOT interim_many STREQUAL interim_one)
  message(FATAL_ERROR "interim tables differ between --jobs ${JOBS} and 1: ${interim_many} / ${interim_one}")
endif()
string(REGEX MATCHALL "after [48] games:\n" interim "${interim_many}")
list(LENGTH interim tables)
if(NOT tables EQUAL 2)
  message(FATAL_ERROR "expected interim tables after 4 and 8 games on stderr: ${interim_many}")
endif()
string(REGEX REPLACE "^seed 7\n" "after 4 games:\n" first_four "${first_four}")
string(FIND "${interim_one}" "${first_four}" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "the interim table after 4 games is not the table of 4 games: ${interim_one} / ${first_four}")
endif()

# More jobs than games (or cores) are cut down, with a note, and every game is still played.
run(out status err --seed 7 --games 3 --jobs 100000)
if(NOT status EQUAL 0 OR NOT err MATCHES "--jobs 100000 is more than" OR
   NOT out MATCHES "games 3: ")
  message(FATAL_ERROR "--jobs 100000 --games 3: status ${status}: ${out} ${err}")
endif()

# The CPUs counted are those the process may use: under taskset, its affinity mask.
find_program(TASKSET taskset)
if(TASKSET)
  execute_process(COMMAND ${TASKSET} -c 0 ${PROGRAM} --seed 7 --games 2 --max-plies 4 --jobs 2
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR
     NOT err MATCHES "--jobs 2 is more than the CPUs this process may use [(]1[)]; playing on 1")
    message(FATAL_ERROR "--jobs 2 on one CPU: status ${status}: ${out} ${err}")
  endif()
endif()

# --think-times: only the lines a script reads, one for each strength and the games' wall time.
run(out status err --seed 7 --games 4 --rotate --jobs ${JOBS} --think-times)
if(NOT status EQUAL 0 OR NOT out MATCHES
   "^strength 2 ticks [1-9][0-9]* mean_ms [0-9]+\\.[0-9]+\nstrength 3 ticks [1-9][0-9]* mean_ms [0-9.]+\nstrength 4 ticks [0-9]+ mean_ms [0-9.]+\nstrength 5 ticks [0-9]+ mean_ms [0-9.]+\ngames_s [0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--think-times: status ${status}: ${out} ${err}")
endif()
