# The house style held by a command: `format` rewrites every C++ source of ours in the style of
# .clang-format, `format-check` changes nothing and fails on any difference, and the test
# house_style_format (normal build only) runs the same check with the other tests.
#
# Debian 12's clang-format 14 is the formatter of record: another version lays out some code
# differently under the same .clang-format, and the check would fail on files nobody touched.
find_program(BRISKLET_CLANG_FORMAT NAMES clang-format-14 clang-format
             DOC "clang-format 14, the formatter of the house style")
if(BRISKLET_CLANG_FORMAT)
  execute_process(COMMAND "${BRISKLET_CLANG_FORMAT}" --version OUTPUT_VARIABLE version
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT version MATCHES "clang-format version 14\\.")
    message(WARNING "${BRISKLET_CLANG_FORMAT} is not clang-format 14; the format check fails")
    set(BRISKLET_CLANG_FORMAT "")
  endif()
endif()

# The check, as format-check and the test run it; the format target adds -DFIX=ON before -P.
set(brisklet_format_definitions -DCLANG_FORMAT=${BRISKLET_CLANG_FORMAT}
                                -DSTYLE=${PROJECT_SOURCE_DIR}/.clang-format
                                -DROOT=${PROJECT_SOURCE_DIR})
set(brisklet_format_script ${PROJECT_SOURCE_DIR}/cmake/format_sources.cmake)
add_custom_target(format
                  COMMAND ${CMAKE_COMMAND} ${brisklet_format_definitions} -DFIX=ON
                          -P ${brisklet_format_script}
                  COMMENT "Formatting the sources in the house style" VERBATIM)
add_custom_target(format-check
                  COMMAND ${CMAKE_COMMAND} ${brisklet_format_definitions}
                          -P ${brisklet_format_script}
                  COMMENT "Checking the sources against the house style" VERBATIM)
