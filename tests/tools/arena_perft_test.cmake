# korvani-arena --perft (-DPROGRAM=path) as a person runs it: the counts' exact last line from the
# opening in both modes and from a seeded middle game, on one thread and on several, --divide's
# lines, and what it refuses.
include(${CMAKE_CURRENT_LIST_DIR}/command_line.cmake)

# The last line of stdout is the count, exactly.
function(expect_count line)
  run(out status err ${ARGN})
  string(REGEX MATCH "[^\n]*\n$" last "${out}")
  if(NOT status EQUAL 0 OR NOT last STREQUAL "${line}\n" OR NOT err STREQUAL "")
    message(FATAL_ERROR "'${ARGN}': status ${status}, last line '${last}', stderr '${err}'")
  endif()
endfunction()

# Six plies from the opening: drops begin, and doubles refuses the moves that leave a partner in
# check. On one thread, on a thread for each CPU, and on three, which split the nine first plies
# into their second plies.
expect_count("perft 6 nodes 1055321 captures 53193 promotions 0 drops 29825 checks 1656 mates 0 ends 0 passes 0"
             --perft 6)
expect_count("perft 6 nodes 1055177 captures 53193 promotions 0 drops 29681 checks 1512 mates 0 ends 0 passes 0"
             --perft 6 --mode doubles --first 3 --jobs 1)
expect_count("perft 6 nodes 1055177 captures 53193 promotions 0 drops 29681 checks 1512 mates 0 ends 0 passes 0"
             --perft 6 --mode doubles --first 3 --jobs 3)
# Three plies from a seeded game's 40th ply, full hands, with mates and ends.
expect_count("perft 3 nodes 1249029 captures 30456 promotions 198 drops 830569 checks 71987 mates 93 ends 8 passes 0"
             --perft 3 --seed 1 --types 2,3,4,5 --from-ply 40 --jobs 2)

# --divide writes the same lines in the same order whatever the threads, split at the first
# plies (the seeded game's 191) or at their second plies (the opening's nine).
foreach(start "--seed;1;--types;2,3,4,5;--from-ply;40;--perft;2" "--perft;4")
  run(one status_one err_one ${start} --divide --jobs 1)
  run(many status_many err_many ${start} --divide --jobs 5)
  if(NOT status_one EQUAL 0 OR NOT status_many EQUAL 0 OR NOT one STREQUAL many OR
     NOT err_many STREQUAL "")
    message(FATAL_ERROR "'${start} --divide' on one thread and on five:\n${one}\n${many}\n${err_many}")
  endif()
endforeach()

# More threads than the CPUs the process may use are cut down, with a note, and the count is
# the same.
find_program(TASKSET taskset)
if(TASKSET)
  execute_process(COMMAND ${TASKSET} -c 0 ${PROGRAM} --perft 4 --jobs 2 RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR
     NOT err STREQUAL "korvani-arena: --jobs 2 is more than the CPUs this process may use (1); counting on 1\n" OR
     NOT out MATCHES "\nperft 4 nodes 6561 captures 162 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0\n$")
    message(FATAL_ERROR "--perft 4 --jobs 2 on one CPU: status ${status}: ${out} ${err}")
  endif()
endif()

# The position counted from comes first: the 60th ply of the seeded game reads as docs/notation.md
# shows it.
run(out status err --perft 0 --seed 1 --from-ply 60)
if(NOT out STREQUAL "position ...+S4+K3.S3../....G3..../K2G2S2P3...../.....R4..G4/...G3P2.P4.K4/.G2......G4/.....P1.S4./.....G1.../......K1.. 4 3PSR/3P3S2R/-/2PG 3x2 singles\nperft 0 nodes 1 captures 0 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 0\n")
  message(FATAL_ERROR "--perft 0 --seed 1 --from-ply 60: ${out}")
endif()

# --divide: one line per first ply before the count. The right seat's Rook checks the bottom seat,
# which then has no acceptable move and passes.
run(out status err --perft 2 --divide --position
    "K2......K4./........./........./........./....R4..../........./........./P1P1K3S1....R2/K1........ 4 -/-/-/- - doubles")
string(REGEX MATCHALL "[^\n]*\n" lines "${out}")
list(LENGTH lines count)
if(NOT status EQUAL 0 OR NOT count EQUAL 21 OR NOT out MATCHES "\n55-59 1\n"
   OR NOT out MATCHES "\nperft 2 nodes 35 captures 0 promotions 0 drops 0 checks 0 mates 0 ends 0 passes 1\n$")
  message(FATAL_ERROR "--perft 2 --divide --position: status ${status}: ${out}")
endif()

expect_refused("--perft|-1@0..100" "--perft|x@0..100" "--first|2" "--divide" "--from-ply|3|--perft|1"
               "--first|5|--perft|1@1..4" "--position|x|--perft|1" "--position|x|--perft|1|--mode|doubles"
               "--from-ply|100000|--perft|1|--seed|1" "--perft|1|--games|2" "--perft|1|--signature"
               "--position|..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/G2P2.....P4G4/S2...P1...S4/...P1R1P1.../..S1G1K1G1S1.. setup -/-/-/- - singles|--perft|1")

# An empty --position (a missing file's "$(cat ...)", say) is refused, not counted as the opening.
execute_process(COMMAND ${PROGRAM} --perft 1 --position "" RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^korvani-arena: --position: column 1: expected a square")
  message(FATAL_ERROR "--perft 1 --position '': status ${status}: ${out} ${err}")
endif()
