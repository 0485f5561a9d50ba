# Runs clang-format over the C++ sources of the tree: cmake -DCLANG_FORMAT=<tool> -DSTYLE=<file>
# -DROOT=<folder> [-DFIX=ON] -P format_sources.cmake
#
# Without FIX it changes nothing and fails, naming each file, when any file differs from what the
# style makes of it (the format-check target and the format test); with FIX it rewrites them
# (the format target). The folders looked at are the ones holding our own code, so build folders
# inside the tree are never touched.
# The policies of the build (GLOB_RECURSE does not follow a link to a folder out of the tree).
cmake_minimum_required(VERSION 3.25)
foreach(var CLANG_FORMAT STYLE ROOT)
  if(NOT ${var})
    message(FATAL_ERROR "format_sources: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "format_sources: clang-format 14 not found (scripts/install-deps installs "
                      "clang-format)")
endif()

set(sources)
foreach(dir src tests bench fuzz)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${ROOT}/${dir}/*.cpp" "${ROOT}/${dir}/*.h")
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "format_sources: no source file under ${ROOT}")
endif()

# The style is named by its file, so a .clang-format elsewhere on a file's path has no say.
if(FIX)
  set(mode -i)
else()
  set(mode --dry-run --Werror)
endif()
# One call per chunk keeps the command line short on a big tree.
set(failed)
list(LENGTH sources count)
set(first 0)
while(first LESS count)
  list(SUBLIST sources ${first} 50 chunk)
  execute_process(COMMAND "${CLANG_FORMAT}" --style=file:${STYLE} ${mode} ${chunk}
                  RESULT_VARIABLE result ERROR_VARIABLE diagnostics)
  if(NOT result EQUAL 0)
    string(REGEX MATCHALL "[^\n]*: error: code should be clang-formatted" lines "${diagnostics}")
    if(NOT lines)
      message(FATAL_ERROR "format_sources: ${CLANG_FORMAT} failed:\n${diagnostics}")
    endif()
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted" "" file "${line}")
      list(APPEND failed "${file}")
    endforeach()
  endif()
  math(EXPR first "${first} + 50")
endwhile()

if(failed)
  list(REMOVE_DUPLICATES failed)
  list(LENGTH failed bad)
  list(JOIN failed "\n  " names)
  message(FATAL_ERROR "format_sources: ${bad} file(s) differ from the house style; "
                      "`cmake --build <build> --target format` rewrites them:\n  ${names}")
endif()
if(NOT FIX)
  message(STATUS "format_sources: ${count} files in the house style")
endif()
