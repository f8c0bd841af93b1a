# The component layer's backends. The build compiles exactly one, chosen by
# NAHODNA_BACKEND. A new backend is one more name in this list and a folder
# of that name in each place that adds the chosen backend's folder:
#
#   platform/<name>/      its part of the layer: adds its sources to the target
#                         platform, takes the shared parts it is built on
#                         (nahodna_backend_uses), and defines the target
#                         platform_native (its own headers, for tests and
#                         tools) and the function nahodna_add_window_icon
#   tests/<name>/         Testing.cmake, included before any test: provides
#                         GTest::gtest, GTest::gtest_main and GTest::gmock and
#                         whatever runs a test, and turns
#                         NAHODNA_BEHAVIOUR_SUITES off where the program's
#                         window has no test driver inside it (the web's is
#                         tested from outside); CMakeLists.txt: the suites of
#                         the backend's own internals
#   tests/driver/<name>/  where the behaviour suites run: adds its test
#                         driver, error box watcher and test main to the
#                         target test_driver
#   bench/<name>/         its benchmarks and the baselines of whole_process.py
set(NAHODNA_BACKENDS qt win32 web)

set(NAHODNA_BACKEND "" CACHE STRING "Component layer backend: one of ${NAHODNA_BACKENDS}")
set_property(CACHE NAHODNA_BACKEND PROPERTY STRINGS ${NAHODNA_BACKENDS})
# Left empty, the backend follows the system the build is for.
if(NOT NAHODNA_BACKEND)
  if(WIN32)
    set(NAHODNA_BACKEND win32)
  elseif(EMSCRIPTEN)
    set(NAHODNA_BACKEND web)
  else()
    set(NAHODNA_BACKEND qt)
  endif()
endif()

# Stops the configure unless NAHODNA_BACKEND is one of the list.
function(nahodna_require_known_backend)
  if(NOT NAHODNA_BACKEND IN_LIST NAHODNA_BACKENDS)
    list(JOIN NAHODNA_BACKENDS ", " known)
    message(FATAL_ERROR "NAHODNA_BACKEND is '${NAHODNA_BACKEND}', which is no backend of this program; "
                        "the backends are: ${known}")
  endif()
endfunction()

# The path of the chosen backend's folder within the current source folder;
# stops the configure when the backend is unknown or lacks that folder.
function(nahodna_backend_folder result)
  nahodna_require_known_backend()
  set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${NAHODNA_BACKEND})
  if(NOT IS_DIRECTORY ${folder})
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    message(FATAL_ERROR "The backend '${NAHODNA_BACKEND}' has no folder in ${place}/")
  endif()
  set(${result} ${folder} PARENT_SCOPE)
endfunction()

# Adds the chosen backend's folder of the current source folder, as if
# add_subdirectory were written here.
macro(nahodna_add_backend_subdirectory)
  nahodna_backend_folder(nahodna_backend_subdirectory)
  add_subdirectory(${nahodna_backend_subdirectory})
endmacro()

nahodna_require_known_backend()
