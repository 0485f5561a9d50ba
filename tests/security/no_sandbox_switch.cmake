# cmake -DROOT=<source tree> -P no_sandbox_switch.cmake
#
# Fails when anything the program is built or installed from (src/, data/) names a way to turn
# the web engine's sandbox off. Only the scripts may, and only when they run as root.
#
# The environment variable is the one exception, and only to be read: the checks that tell
# root what to set (src/app/command_line.cpp at start-up, src/cli/brisklet_gen.cpp before
# --check) and the manual pages may name it; nothing may write it.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
set(switches "no-sandbox" "disable-setuid-sandbox" "disable-seccomp-filter-sandbox"
             "AA_DisableSandbox")
set(variable "QTWEBENGINE_DISABLE_SANDBOX")
set(may_name_variable "${ROOT}/src/app/command_line.cpp" "${ROOT}/src/cli/brisklet_gen.cpp")
file(GLOB_RECURSE shipped LIST_DIRECTORIES false "${ROOT}/src/*" "${ROOT}/data/*")
set(found "")
foreach(file IN LISTS shipped)
  if(file MATCHES "\\.(png|svg|ico)$")
    continue()
  endif()
  file(READ "${file}" text)
  foreach(switch IN LISTS switches)
    string(FIND "${text}" "${switch}" at)
    if(NOT at EQUAL -1)
      list(APPEND found "${file}: ${switch}")
    endif()
  endforeach()
  string(FIND "${text}" "${variable}" at)
  if(at EQUAL -1)
    continue()
  endif()
  if(NOT file IN_LIST may_name_variable AND NOT file MATCHES "/data/man/[^/]*\\.1$")
    list(APPEND found "${file}: ${variable}")
  elseif(text MATCHES "(setenv|putenv|qputenv|setEnvironment|insert)[ \t\r\n]*\\([^;]*${variable}")
    list(APPEND found "${file}: writes ${variable}")
  endif()
endforeach()
if(found)
  list(JOIN found "\n  " lines)
  message(FATAL_ERROR "the web engine's sandbox is switched off in shipped files:\n  ${lines}")
endif()
list(LENGTH shipped count)
message(STATUS "${count} shipped files, none switches the sandbox off")
