# Small helpers so that adding a source file never means editing a CMake list:
# every library and test binary takes all the .cpp files of its folder.

function(zavel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12's -Wrestrict misfires on std::string concatenation in optimised builds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# zavel_io_units(<sources>...): units that instantiate Beast's operations over a stream, which
# run thousands of small functions through the sanitizers' instrumentation: in the sanitized
# build they are not optimised, which compiles them in a third of the time, and nothing in them
# is hot. Called in the folder whose target holds the sources.
function(zavel_io_units)
  if(ZAVEL_SANITIZE)
    set_source_files_properties(${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                                PROPERTIES COMPILE_OPTIONS -O0)
  endif()
endfunction()

# zavel_library(<name> <folder> [RECURSE] [DEPS <targets>...] [EXCLUDE <sources>...])
function(zavel_library name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS;EXCLUDE" ${ARGN})
  if(ARG_RECURSE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    zavel_warnings(${name})
  else()
    # A field with headers only (or none yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zavel_test(<name> <folder> DEPS <targets>...): one GoogleTest binary per folder.
function(zavel_test name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZAVEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data")
  zavel_warnings(${name})
  # Tests never read or write the developer's own game data: their default folders are
  # the build tree's.
  set(home ${CMAKE_BINARY_DIR}/test-home)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
    ENVIRONMENT "XDG_DATA_HOME=${home}/data"
    ENVIRONMENT_MODIFICATION "XDG_CACHE_HOME=set:${home}/cache")
endfunction()
