# Testing in the web build: GoogleTest from Debian's sources, compiled with
# emscripten like the program, and node, which runs what it compiles. The
# window itself has no test driver inside the program: the behaviour suites
# of the other backends do not run here, and this folder tests the page
# from outside, in the browsers (CMakeLists.txt).
set(NAHODNA_BEHAVIOUR_SUITES OFF)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  target_compile_options(${library} PRIVATE -w -fexceptions)
endforeach()
include(GoogleTest)

# node 20 would fetch the .wasm by URL, which fails for a file; without its
# fetch emscripten reads the file itself. NODERAWFS lets a test reach the
# real files of its working directory.
find_program(NAHODNA_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NAHODNA_NODE} --no-experimental-fetch)

