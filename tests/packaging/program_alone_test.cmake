# Configures the program alone (no tests, no benchmarks) in a scratch folder, as a packager or a
# user who only wants the program does, and checks that the configure asks for nothing beyond
# the compiler, CMake, Ninja, Qt and rsvg-convert:
#   cmake -DSOURCE_DIR=... -DSCRATCH=... -DGENERATOR=... -DMAKE_PROGRAM=... -DCXX_COMPILER=...
#         -P program_alone_test.cmake
# Every find_*() and pkg-config look-up and every program run at configure time that the
# project's own CMake files make is read off CMake's trace and must be one of those allowed
# below. That holds whatever is installed on the machine: the test-only tools and libraries need
# not be missing for the test to see that nothing asks for them. GoogleTest and Google Benchmark
# are made unfindable besides, so that a look-up of them anywhere fails the configure.
cmake_minimum_required(VERSION 3.25)

# The look-ups of the program alone: Qt's modules, rsvg-convert for the icons and gzip, which
# every Debian system has, for the manual pages and the changelog.
set(allowed
    "find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Charts Svg)"
    "find_program(RSVG_CONVERT rsvg-convert REQUIRED)"
    "find_program(GZIP gzip REQUIRED)")

set(build ${SCRATCH}/build)
set(trace ${SCRATCH}/trace.json)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
          -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
          -DKINEMOL_BUILD_TESTS=OFF -DKINEMOL_BUILD_BENCH=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
          --trace-expand --trace-format=json-v1 --trace-redirect=${trace}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The program alone does not configure (${status}):\n${output}")
endif()
if(NOT EXISTS ${build}/app OR NOT EXISTS ${build}/packaging)
  message(FATAL_ERROR "The configure in ${build} made no program or no packaging files:\n${output}")
endif()

# The trace has one JSON object a line; only the calls made in the project's own files count
# (Qt's and CMake's modules look up what they need themselves).
set(asks "\"cmd\":\"([Ff][Ii][Nn][Dd]_|[Pp][Kk][Gg]_|[Ee][Xx][Ee][Cc][Uu][Tt][Ee]_)")
file(STRINGS ${trace} calls REGEX "${asks}" ENCODING UTF-8)
set(asked)
set(unexpected)
foreach(call IN LISTS calls)
  string(JSON file GET "${call}" file)
  cmake_path(IS_PREFIX SOURCE_DIR "${file}" NORMALIZE in_project)
  if(NOT in_project)
    continue()
  endif()
  string(JSON command GET "${call}" cmd)
  string(TOLOWER "${command}" command)
  string(JSON count LENGTH "${call}" args)
  set(arguments)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON argument GET "${call}" args ${i})
      list(APPEND arguments "${argument}")
    endforeach()
  endif()
  list(JOIN arguments " " arguments)
  string(JSON line GET "${call}" line)
  set(asking "${command}(${arguments})")
  list(APPEND asked "${asking}")
  if(NOT asking IN_LIST allowed)
    list(APPEND unexpected "  ${asking}  (${file}:${line})")
  endif()
endforeach()

if(unexpected)
  list(JOIN unexpected "\n" unexpected)
  message(FATAL_ERROR "The configure of the program alone asks for more than it needs:\n"
                      "${unexpected}\nThe trace is ${trace}.")
endif()
foreach(needed IN LISTS allowed)
  if(NOT needed IN_LIST asked)
    message(FATAL_ERROR "The trace shows no ${needed}: is ${trace} the trace of this configure?")
  endif()
endforeach()
list(JOIN asked "\n  " asked)
message(STATUS "The program alone configures, asking only for\n  ${asked}")
file(REMOVE_RECURSE ${SCRATCH})
