include(GoogleTest)

# Two precompiled headers serve the whole build: the standard library, and that with GoogleTest.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
function(slots_precompile name level)
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_compile_options(${name} PRIVATE ${level})
  target_compile_definitions(${name} PRIVATE FMT_SHARED)
  target_precompile_headers(${name} PRIVATE <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque>
    <filesystem> <functional> <map> <memory> <numeric> <optional> <set> <span> <stdexcept> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()

if(SLOTS_SANITIZE)
  set(SLOTS_HOT_LEVEL -O1)
else()
  set(SLOTS_HOT_LEVEL -O2)
endif()
if(SLOTS_QUICK)
  set(SLOTS_LEVEL -O0)
else()
  set(SLOTS_LEVEL -O1 -Wno-array-bounds -Wno-stringop-overflow) # false alarms of g++ 12 in std::string
endif()
slots_precompile(pch_game "${SLOTS_LEVEL}")
slots_precompile(pch_tests -O0 <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(pch_tests PRIVATE GTest::gmock)

# The sources of `folder` and of the folders in it, less the paths that match `except`.
function(slots_sources result folder except)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(except)
    list(FILTER sources EXCLUDE REGEX "${except}")
  endif()
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# slots_library(name folder [HOT] [EXCEPT regex] [USES ours...] [PRIVATE third-party...])
# HOT marks code whose speed matters in every build.
function(slots_library name folder)
  cmake_parse_arguments(ARG "HOT" "EXCEPT" "USES;PRIVATE" ${ARGN})
  slots_sources(sources ${folder} "${ARG_EXCEPT}")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  if(ARG_HOT)
    target_compile_options(${name} PRIVATE ${SLOTS_HOT_LEVEL})
  else()
    target_compile_options(${name} PRIVATE ${SLOTS_LEVEL})
    if(NOT ARG_PRIVATE)
      target_precompile_headers(${name} REUSE_FROM pch_game)
    endif()
  endif()
endfunction()

# slots_program(name main.cpp libraries...)
function(slots_program name main)
  add_executable(${name} ${main})
  target_compile_options(${name} PRIVATE ${SLOTS_LEVEL})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_custom_target(all_tests)

# slots_tests(folder [EXCEPT regex] [USES ours...] [PRIVATE third-party...]) makes <folder>_tests.
function(slots_tests folder)
  cmake_parse_arguments(ARG "" "EXCEPT" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name ${folder}_tests)
  slots_sources(sources ${folder} "${ARG_EXCEPT}")
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -O0)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_USES} ${ARG_PRIVATE} fmt::fmt GTest::gmock GTest::gtest_main)
  if(NOT ARG_PRIVATE)
    target_precompile_headers(${name} REUSE_FROM pch_tests)
  endif()
  add_dependencies(all_tests ${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR} PROPERTIES TIMEOUT 600)
endfunction()

# Defines `space::addAll(Type&)`, which calls one function for each file of `folder`: for "double_game.cpp" and
# the type "Scripts", `doubleGameScripts`. So adding a file is all it takes, and no list can forget one.
function(slots_gather target folder space type header)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    while(name MATCHES "^([^_]*)_(.)(.*)$")
      string(TOUPPER ${CMAKE_MATCH_2} capital)
      set(name "${CMAKE_MATCH_1}${capital}${CMAKE_MATCH_3}")
    endwhile()
    string(APPEND declarations "void ${name}${type}(${type}&);\n")
    string(APPEND calls "    ${name}${type}(list);\n")
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_all.cpp)
  file(CONFIGURE OUTPUT ${output} CONTENT
       "#include \"${header}\"\nnamespace ${space} {\n${declarations}void addAll(${type}& list) {\n${calls}}\n}\n")
  target_sources(${target} PRIVATE ${output})
endfunction()
