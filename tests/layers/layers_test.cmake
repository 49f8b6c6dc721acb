# The layering check itself: on a small tree with one fault of each kind it fails and names each
# of them, and it lets through what the layers allow.
#
#   cmake -DCHECK=<check_layers.cmake> -DWORK_DIR=<scratch folder> -P layers_test.cmake

cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/game/rule.h "#include <vector>\n#include \"game/piece.h\"\n#include \"flow/turns.h\"\n")
file(WRITE ${WORK_DIR}/game/piece.h "#include \"game/rule.h\"\n")
file(WRITE ${WORK_DIR}/game/rule.cpp "#include \"game/rule.h\"\n")
file(WRITE ${WORK_DIR}/game/leaf.h "#include \"game/piece.h\"\n")
file(WRITE ${WORK_DIR}/flow/step.cpp "#include \"game/game.h\"\n#include <QString>\n")
file(WRITE ${WORK_DIR}/surface/press.cpp "#include \"flow/turns.h\"\n  #  include \"ui/qt_host.h\"\n")
file(WRITE ${WORK_DIR}/ui/window.cpp "#include <QWidget>\n#include \"surface/layout.h\"\n")
file(WRITE ${WORK_DIR}/tools/arena/main.cpp "#include <QtCore/QString>\n")
file(WRITE ${WORK_DIR}/tools/newtool/main.cpp "int main() {}\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with broken layers:\n${out}")
endif()
foreach(expected
    "game/rule.h: includes \"flow/turns.h\", which game/ may not include"
    "game/: the includes of piece, rule run in a cycle"
    "flow/step.cpp: includes the Qt header <QString>"
    "surface/press.cpp: includes \"ui/qt_host.h\", which surface/ may not include"
    "tools/arena/main.cpp: includes the Qt header <QtCore/QString>"
    "tools/newtool/main.cpp: no layer rule for its folder")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not report \"${expected}\":\n${out}")
  endif()
endforeach()
foreach(allowed "game/piece.h" "<vector>" "game/game.h" "surface/press.cpp: includes \"flow/turns.h\"" "ui/window.cpp")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check reported what the layers allow (${allowed}):\n${out}")
  endif()
endforeach()
