# Testing in the Windows builds: GoogleTest compiled with the cross compiler
# from Debian's sources, and the x86_64 tests run under wine64 in a prefix of
# this build folder (made on first use), with wine's messages silenced.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  target_compile_options(${library} PRIVATE -w)
endforeach()

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  find_program(NAHODNA_WINE64 wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix ${NAHODNA_WINE64})
endif()
