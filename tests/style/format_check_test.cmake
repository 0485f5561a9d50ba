# The format check on a small tree of its own: it must fail on a file out of the house style and
# name that file only, and the format target must rewrite the file so that the check then passes.
# cmake -DCLANG_FORMAT=<tool> -DSTYLE=<file> -DSCRIPT=<format_sources.cmake> -DWORK=<folder> -P ...
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/src/module" "${WORK}/tests")
# A line past 100 columns and a missing space: both are the style's business, not the compiler's.
file(WRITE "${WORK}/src/module/drifted.cpp"
     "int  sum(int first,int second) { return first + second + first + second + first + second + first + second; }\n")
file(WRITE "${WORK}/tests/kept.h" "#pragma once\n\nint sum(int first, int second);\n")
# A folder that is not ours (a build folder in the tree) is never looked at.
file(MAKE_DIRECTORY "${WORK}/build")
file(WRITE "${WORK}/build/generated.cpp" "int  generated( ){return 0;}\n")

function(run_check fix out_result out_text)
  set(extra)
  if(fix)
    set(extra -DFIX=ON)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} -DSTYLE=${STYLE}
                          -DROOT=${WORK} ${extra} -P ${SCRIPT}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_text} "${out}${err}" PARENT_SCOPE)
endfunction()

run_check(OFF result text)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a file out of the house style:\n${text}")
endif()
if(NOT text MATCHES "src/module/drifted\\.cpp" OR text MATCHES "kept\\.h" OR
   text MATCHES "generated\\.cpp")
  message(FATAL_ERROR "the check named the wrong files:\n${text}")
endif()

run_check(ON result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the format target failed:\n${text}")
endif()
file(READ "${WORK}/src/module/drifted.cpp" rewritten)
set(expected "int sum(int first, int second) {\n  return first + second + first + second + first + second + first + second;\n}\n")
if(NOT rewritten STREQUAL expected)
  message(FATAL_ERROR "the format target wrote\n${rewritten}\ninstead of\n${expected}")
endif()
file(READ "${WORK}/build/generated.cpp" untouched)
if(NOT untouched STREQUAL "int  generated( ){return 0;}\n")
  message(FATAL_ERROR "the format target rewrote a file outside our folders")
endif()

run_check(OFF result text)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed on the tree the format target wrote:\n${text}")
endif()
file(REMOVE_RECURSE "${WORK}")
