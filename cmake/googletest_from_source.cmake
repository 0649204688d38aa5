# GoogleTest and GoogleMock built from source along with the project, for a target for which
# Debian ships no compiled library (Windows). GoogleTest's own build makes the same GTest::
# targets as find_package(GTest).
if(NOT EXISTS "${KINEMOL_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt")
  message(FATAL_ERROR "No GoogleTest sources in '${KINEMOL_GOOGLETEST_SOURCE_DIR}' "
                      "(Debian: apt-get install googletest)")
endif()
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# SYSTEM: warnings in GoogleTest's headers are not the project's.
add_subdirectory("${KINEMOL_GOOGLETEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest"
                 EXCLUDE_FROM_ALL SYSTEM)
set_target_properties(gtest gtest_main gmock gmock_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
