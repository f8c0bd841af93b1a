# Testing in the Windows builds: GoogleTest compiled with the cross compiler
# from Debian's sources, and the tests run under wine in a prefix of this
# build folder (made on first use), with wine's messages silenced: the x86_64
# build under wine64, the i686 build under wine32's loader, whose 32-bit code
# runs through qemu's i386 emulator on a kernel that cannot run it itself
# (scripts/setup-i386-emulation.sh).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(library gtest gtest_main gmock gmock_main)
  target_compile_options(${library} PRIVATE -w)
endforeach()

if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  find_program(NAHODNA_WINE wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH REQUIRED)
else()
  # Not the wine command, which is a script that picks a loader itself.
  find_program(NAHODNA_WINE wine PATHS /usr/lib/wine NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix ${NAHODNA_WINE})
