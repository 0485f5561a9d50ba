# cmake -DROOT=<source tree> -P no_sandbox_switch.cmake
#
# Fails when anything the program is built or installed from (src/, data/) names a way to turn
# the web engine's sandbox off. Only the scripts may, and only when they run as root.
set(switches "QTWEBENGINE_DISABLE_SANDBOX" "no-sandbox" "disable-setuid-sandbox"
             "disable-seccomp-filter-sandbox" "AA_DisableSandbox")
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
endforeach()
if(found)
  list(JOIN found "\n  " lines)
  message(FATAL_ERROR "the web engine's sandbox is switched off in shipped files:\n  ${lines}")
endif()
list(LENGTH shipped count)
message(STATUS "${count} shipped files, none switches the sandbox off")
