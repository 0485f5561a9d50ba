# Instrumented builds, both through brisklet_flags so every target of ours gets the same flags.
#
# BRISKLET_SANITIZE: AddressSanitizer + UndefinedBehaviorSanitizer (with LeakSanitizer), every
#   report fatal. Tests that start the web engine (label webengine) run with the two checks the
#   engine's own code fails switched off (see below); the end-to-end run (label e2e) is left out.
# BRISKLET_FUZZ: the same sanitizers plus libFuzzer coverage, clang only; fuzz/ adds the targets.
option(BRISKLET_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BRISKLET_FUZZ "Build the libFuzzer targets in fuzz/ (clang only)" OFF)

set(brisklet_sanitizers address,undefined)
if(BRISKLET_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BRISKLET_FUZZ needs clang++ (libFuzzer); configure with "
                        "-DCMAKE_CXX_COMPILER=clang++")
  endif()
  string(APPEND brisklet_sanitizers ",fuzzer-no-link")
endif()

if(BRISKLET_SANITIZE OR BRISKLET_FUZZ)
  set(brisklet_sanitize_flags -fsanitize=${brisklet_sanitizers} -fno-sanitize-recover=all
                              -fno-omit-frame-pointer)
  target_compile_options(brisklet_flags INTERFACE ${brisklet_sanitize_flags})
  target_link_options(brisklet_flags INTERFACE ${brisklet_sanitize_flags})
endif()

if(BRISKLET_SANITIZE)
  # Every test that runs sanitized; add_brisklet_test adds each one.
  add_custom_target(brisklet_sanitized_tests)
endif()

# The run-time options of a sanitized test: stop at the first report of any of the three, and
# hide only leaks proven to be inside uninstrumented system libraries (see the file).
set(brisklet_asan_options
    halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1)
set(BRISKLET_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=${brisklet_asan_options}:detect_leaks=1"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
# A test that starts the web engine runs without the two checks the engine's own code fails: it
# leaks at exit, and frees some of its objects with a sized delete of the wrong size. Every
# other memory error and all undefined behaviour still stop it.
set(BRISKLET_SANITIZER_WEBENGINE_ENVIRONMENT
    "ASAN_OPTIONS=${brisklet_asan_options}:detect_leaks=0:new_delete_type_mismatch=0"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
