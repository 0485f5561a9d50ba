# cmake -DGEN=<brisklet-gen> -DOUT=<header> -P embed_gen_output.cmake
# Writes brisklet-gen's default output into a header as a byte array.
execute_process(COMMAND ${GEN} OUTPUT_FILE ${OUT}.bytes RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GEN} failed: ${result}")
endif()
file(READ ${OUT}.bytes hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
file(WRITE ${OUT} "// Made by embed_gen_output.cmake from brisklet-gen's default output.\n"
                  "const char kGenOutput[] = {${bytes}};\n")
file(REMOVE ${OUT}.bytes)
