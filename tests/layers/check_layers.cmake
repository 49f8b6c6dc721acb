# Holds the tree to its layers: no file of a lower layer includes one of a higher layer, and no
# Qt header appears outside the window layer, the program, the screenshot and sprite tools and
# their suites. Every source folder has its rule, so a new folder cannot slip past. Inside the
# rules, the computer players and the flow the concepts (a header with its source file) include
# one another without a cycle, so each can be read with only what lies under it.
#
#   cmake -DSOURCE_DIR=<top of the tree> -P check_layers.cmake
#
# Fails with one line per broken rule.

cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED SOURCE_DIR)
  message(FATAL_ERROR "check_layers.cmake: SOURCE_DIR not given")
endif()

# Each rule: the folder; the folders its files may include from (besides the standard library);
# whether it may include Qt. A file belongs to the longest folder that contains it.
set(kRules
  "game|game|no"
  "ai|game ai|no"
  "flow|game ai flow|no"
  "surface|game ai flow surface|no"
  "ui|game ai flow surface ui|qt"
  "app|game ai flow surface ui app|qt"
  "tools/cli|tools/cli|no"
  "tools/arena|game ai flow surface tools/cli tools/arena|no"
  "tools/soak|game ai flow surface tools/cli tools/soak|no"
  "tools/bench|game ai flow surface tools/cli tools/arena tools/bench|no"
  "tools/screens|game ai flow surface ui tools/cli tools/screens|qt"
  "tools/sprites|game ui tools/sprites|qt"
  "tests/support|game flow tests/support|no"
  "tests/game|game tests/support tests/game|no"
  "tests/ai|game ai tests/support tests/ai|no"
  "tests/flow|game ai flow tests/support tests/flow|no"
  "tests/surface|game ai flow surface tests/support tests/surface|no"
  "tests/tools|game ai flow surface tools/arena tools/soak tests/support tests/tools|no"
  "tests/ui|game ai flow surface ui tests/support tests/ui|qt"
)
# The folders whose every source file needs a rule.
set(kSourceFolders game ai flow surface ui app tools tests)
# The folders whose concepts include one another without a cycle.
set(kAcyclicFolders game ai flow)

set(faults "")
set(sources "")
foreach(top IN LISTS kSourceFolders)
  file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} LIST_DIRECTORIES false
       ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
  list(APPEND sources ${found})
endforeach()
foreach(source IN LISTS sources)

  # The rule of the longest folder that holds the file.
  set(folder "")
  foreach(rule IN LISTS kRules)
    string(REPLACE "|" ";" fields "${rule}")
    list(GET fields 0 rule_folder)
    string(LENGTH "${rule_folder}" rule_length)
    string(LENGTH "${folder}" length)
    string(FIND "${source}" "${rule_folder}/" at)
    if(at EQUAL 0 AND rule_length GREATER length)
      set(folder "${rule_folder}")
      list(GET fields 1 allowed)
      string(REPLACE " " ";" allowed "${allowed}")
      list(GET fields 2 qt)
    endif()
  endforeach()
  if(folder STREQUAL "")
    string(APPEND faults "${source}: no layer rule for its folder\n")
    continue()
  endif()

  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      set(ok FALSE)
      foreach(prefix IN LISTS allowed)
        string(FIND "${header}" "${prefix}/" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        string(APPEND faults "${source}: includes \"${header}\", which ${folder}/ may not include\n")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z0-9_/.]*)>" AND NOT qt STREQUAL "qt")
      string(APPEND faults "${source}: includes the Qt header <${CMAKE_MATCH_1}>\n")
    endif()
  endforeach()
endforeach()

# The includes between the concepts of each acyclic folder: a concept is a file's name without
# its ending, so x.h and x.cpp are one. A concept that reaches itself along them lies on a cycle.
foreach(top IN LISTS kAcyclicFolders)
  file(GLOB found RELATIVE ${SOURCE_DIR}/${top} LIST_DIRECTORIES false
       ${SOURCE_DIR}/${top}/*.h ${SOURCE_DIR}/${top}/*.cpp)
  set(concepts "")
  foreach(name IN LISTS found)
    string(REGEX REPLACE "\\.[a-z]+$" "" concept "${name}")
    list(APPEND concepts ${concept})
    file(STRINGS ${SOURCE_DIR}/${top}/${name} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"${top}/")
    foreach(line IN LISTS includes)
      if(line MATCHES "\"${top}/([^\"/]+)\\.h\"" AND NOT CMAKE_MATCH_1 STREQUAL concept)
        list(APPEND uses_${concept} ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES concepts)
  set(on_cycles "")
  foreach(start IN LISTS concepts)
    set(reached "")
    set(frontier ${uses_${start}})
    while(frontier)
      list(POP_FRONT frontier next)
      if(next IN_LIST reached)
        continue()
      endif()
      list(APPEND reached ${next})
      list(APPEND frontier ${uses_${next}})
    endwhile()
    if(start IN_LIST reached)
      list(APPEND on_cycles ${start})
    endif()
  endforeach()
  if(on_cycles)
    list(JOIN on_cycles ", " names)
    string(APPEND faults "${top}/: the includes of ${names} run in a cycle\n")
  endif()
  foreach(concept IN LISTS concepts)
    unset(uses_${concept})
  endforeach()
endforeach()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "The layers are broken:\n${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Layers hold in ${count} files")
