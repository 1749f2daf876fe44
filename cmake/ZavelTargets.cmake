# Small helpers so that adding a source file never means editing a CMake list:
# every library and test binary takes all the .cpp files of its folder.
include(ZavelTestGroups)

function(zavel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12's -Wrestrict misfires on std::string concatenation in optimised builds. So do its
  # -Wstringop-overflow and -Warray-bounds at -O3 once the standard headers come precompiled
  # (zavel_precompile): it no longer keeps them to the library's own inlined code. The sanitized
  # build, at -O1, keeps both.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    if(NOT ZAVEL_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-stringop-overflow -Wno-array-bounds)
    endif()
  endif()
endfunction()

# zavel_unoptimised_units([OPENING] <sources>...): units that instantiate thousands of small
# functions, none of them hot: Beast's operations over a stream, the records' JSON conversions.
# Through the sanitizers' instrumentation they compile for minutes when optimised; the sanitized
# build compiles them unoptimised, in a third of the time. OPENING marks the units that hold only
# a connection's opening (Beast's TLS and WebSocket handshakes over a stream): UBSan's checks of
# every pointer use (null, alignment, pointer overflow) were a third of their compile time and
# check Beast's code, not ours, so they go; AddressSanitizer still checks every access. Called
# in the folder whose target holds the sources.
function(zavel_unoptimised_units)
  cmake_parse_arguments(ARG "OPENING" "" "" ${ARGN})
  if(ZAVEL_SANITIZE)
    set(options -O0)
    if(ARG_OPENING)
      list(APPEND options -fno-sanitize=alignment,null,pointer-overflow)
    endif()
    # Without the target's precompiled headers, which are compiled optimised.
    set_source_files_properties(${ARG_UNPARSED_ARGUMENTS} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                                PROPERTIES COMPILE_OPTIONS "${options}" SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# zavel_unoptimised_when_sanitized(<target>): the tests' and benchmarks' own code, not
# optimised in the sanitized build: it is most of that build's compile time and little of the
# tests' run time, which goes to the libraries under test (still optimised).
function(zavel_unoptimised_when_sanitized target)
  if(ZAVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# zavel_test_code(<target>): a test or benchmark binary's own code, unoptimised as above and
# without UBSan's checks of every pointer use (null, alignment, pointer overflow): at -O0 they
# were a third of a test unit's compile time (the longest unit's 46-48 CPU-s went to 30-32),
# and they check the test's code, not the game's. The libraries under test keep every check,
# and AddressSanitizer still checks every access of the test's own code, a null one included.
function(zavel_test_code target)
  zavel_unoptimised_when_sanitized(${target})
  if(ZAVEL_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=alignment,null,pointer-overflow)
  endif()
endfunction()

# zavel_precompile(<target> [headers...]): the standard headers nearly every unit includes,
# precompiled once a target, and the given ones: parsing them was about a second of a typical
# unit's compile, most of a small one's. Only standard and GoogleTest headers go here, which no
# change to the project touches, so a change never rebuilds them. Every build of the project
# has them first, the header check included (cmake/ZavelHeaderCheck.cmake).
function(zavel_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cstdint> <functional> <map>
    <memory> <optional> <string> <string_view> <tuple> <unordered_map> <utility> <variant>
    <vector> ${ARGN})
endfunction()

# zavel_test_precompiled_headers(<target> <deps>...): the precompiled headers of the test
# binaries of the game, compiled once for all of them: each compiled its own before, about
# 90 MB and a few CPU-s each. They share the shared header's compile options (zavel_test_code)
# and, through the game's libraries, its definitions, which decide what the standard headers
# hold; their own definitions (their data folders) appear in no header it holds. The engine's
# test binaries link fewer libraries, with other definitions, and keep their own. A header
# that cannot be used is an error (-Winvalid-pch), not a silent parse of the headers again.
function(zavel_test_precompiled_headers target)
  if(NOT "zavel_game" IN_LIST ARGN)
    zavel_precompile(${target} <gtest/gtest.h>)
    return()
  endif()
  if(NOT TARGET zavel_test_pch)
    # A target compiles its precompiled headers only beside a unit of its own.
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/zavel_test_pch.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "// The unit of the tests' shared precompiled headers.\n")
    add_library(zavel_test_pch OBJECT ${unit})
    target_link_libraries(zavel_test_pch PRIVATE zavel_game engine_testing test_support
                          GTest::gmock GTest::gtest)
    zavel_warnings(zavel_test_pch)
    zavel_test_code(zavel_test_pch)
    zavel_precompile(zavel_test_pch <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} REUSE_FROM zavel_test_pch)
  target_compile_options(${target} PRIVATE -Winvalid-pch)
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
    add_library(${name} ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    zavel_warnings(${name})
    zavel_precompile(${name})
    zavel_unity(${name})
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
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_home GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZAVEL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}/data")
  zavel_warnings(${name})
  zavel_test_code(${name})
  zavel_test_precompiled_headers(${name} ${ARG_DEPS})
  # Four files a batch: the app's road tests each parse most of the game's headers, and eight
  # of them took over a minute and 1.5 GB in one compile.
  zavel_unity(${name} BATCH 4)
  # Tests never read or write the developer's own game data: their default folders are
  # the build tree's, set here for the scripts ctest starts and by test_home for the binaries
  # themselves, however they are started.
  set(home ${CMAKE_BINARY_DIR}/test-home)
  zavel_test_groups(${name} SLICE 8 PROPERTIES TIMEOUT 900
    ENVIRONMENT "XDG_DATA_HOME=${home}/data"
    ENVIRONMENT_MODIFICATION "XDG_CACHE_HOME=set:${home}/cache")
endfunction()

# zavel_unity(<target> [BATCH <n>]): with ZAVEL_UNITY, the target's units are compiled in
# batches of up to n (default 8) files of one folder, one compiler run each: the headers they
# share are read and their templates instantiated once a batch instead of once a file, which
# was most of a small unit's compile. Batches never cross folders, whose files share their
# includes and namespaces. Units with their own compile options are compiled alone, and so is a
# target whose ZAVEL_UNITY_BATCH is set to 1 after this call.
# The batch files include their units by paths relative to themselves, so that two checkouts
# at different paths compile the same text and share a compiler cache (CMake's own unity build
# writes absolute paths). They are written at the end of the calling folder's CMakeLists, once
# every unit's properties are set.
function(zavel_unity target)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  if(NOT ZAVEL_UNITY)
    return()
  endif()
  if(NOT ARG_BATCH)
    set(ARG_BATCH 8)
  endif()
  set_target_properties(${target} PROPERTIES ZAVEL_UNITY_BATCH ${ARG_BATCH})
  # A unit's internal types seen from the batch's file count as another file's.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  # A deferred call's arguments are read when it runs: the target's name goes in now.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zavel_write_batches [[${target}]])")
endfunction()

function(zavel_batchable out source)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT source MATCHES "\\.cpp$")
    return()
  endif()
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                   SKIP_PRECOMPILE_HEADERS SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(value ${source} ${property})
    if(value)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# zavel_compiling_targets(<out> <directory>): the directory's own targets that compile sources,
# leaving out interface libraries and custom targets.
function(zavel_compiling_targets out directory)
  set(found)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT type STREQUAL "UTILITY")
      list(APPEND found ${target})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zavel_write_batches target)
  get_target_property(batch ${target} ZAVEL_UNITY_BATCH)
  if(batch LESS 2)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  # A unit that another target of the folder also compiles stays alone: a batched unit is marked
  # as not compiled itself, for every target of the folder.
  set(elsewhere)
  zavel_compiling_targets(targets ${CMAKE_CURRENT_SOURCE_DIR})
  list(REMOVE_ITEM targets ${target})
  foreach(other ${targets})
    get_target_property(other_sources ${other} SOURCES)
    get_target_property(other_dir ${other} SOURCE_DIR)
    foreach(source ${other_sources})
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${other_dir} NORMALIZE)
      list(APPEND elsewhere ${source})
    endforeach()
  endforeach()
  # Each unit keyed by its folder, so that a folder's units are contiguous after sorting.
  set(keyed)
  foreach(source ${sources})
    zavel_batchable(batchable ${source})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} NORMALIZE OUTPUT_VARIABLE full)
    if(batchable AND NOT full IN_LIST elsewhere)
      cmake_path(GET full PARENT_PATH folder)
      list(APPEND keyed "${folder}|${full}")
    endif()
  endforeach()
  list(SORT keyed)
  list(APPEND keyed "|") # ends the last batch
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.batches)
  set(folder_of_batch "")
  set(members)
  set(index 0)
  foreach(entry ${keyed})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} folder)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${entry}" ${bar} -1 full)
    list(LENGTH members count)
    if(count GREATER 0 AND (NOT folder STREQUAL folder_of_batch OR count EQUAL batch))
      # A batch of one is its unit compiled alone.
      if(count GREATER 1)
        math(EXPR index "${index} + 1")
        # Named by folder, so that a new folder or file changes only its own folder's batches.
        cmake_path(RELATIVE_PATH folder_of_batch BASE_DIRECTORY ${dir} OUTPUT_VARIABLE name)
        string(REGEX REPLACE "[^A-Za-z0-9]+" "_" name "${name}_${index}")
        set(text "// One batch of ${target}'s units (zavel_unity).\n")
        foreach(member ${members})
          cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${out_dir})
          string(APPEND text "#include \"${member}\"\n")
        endforeach()
        # Written only when changed, so that a new configure recompiles nothing.
        file(CONFIGURE OUTPUT ${out_dir}/${name}.cpp CONTENT "${text}" @ONLY)
        set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
        target_sources(${target} PRIVATE ${out_dir}/${name}.cpp)
      endif()
      set(members)
    endif()
    if(NOT folder STREQUAL folder_of_batch)
      set(index 0)
    endif()
    set(folder_of_batch ${folder})
    list(APPEND members ${full})
  endforeach()
endfunction()
