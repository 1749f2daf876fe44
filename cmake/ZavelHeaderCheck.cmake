# zavel_header_check(<name> <folders>... DEPS <targets>...): a target that compiles every
# header below the folders alone, one generated source file each, so that a header which
# leans on what its includer happened to include before it fails the build. Each is checked,
# never compiled to code (cmake/syntax-only): a header alone has nothing to optimise.
#
# A header whose own .cpp (same folder and stem) is compiled by this build is compiled alone
# there already: every .cpp includes its own header first (tests/structure/own_header_first.sh),
# and without precompiled headers nothing comes before it. Those headers are not compiled a
# second time; that was two thirds of the check's cost. With precompiled headers (the sanitized
# build) the standard headers do come first, so there every header is checked here.
function(zavel_header_check name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  set(compiled_alone)
  if(NOT ZAVEL_SANITIZE)
    zavel_compiled_sources(compiled_alone ${PROJECT_SOURCE_DIR})
  endif()
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
    foreach(header ${headers})
      string(REGEX REPLACE "\\.h$" ".cpp" own_source ${header})
      if(own_source IN_LIST compiled_alone)
        continue()
      endif()
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
      string(MAKE_C_IDENTIFIER ${relative} stem)
      set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}/${stem}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntax-only)
  zavel_warnings(${name})
endfunction()

# zavel_compiled_sources(<out> <directory>): the absolute paths of the .cpp files that the
# targets of the directory and the directories below it compile with warnings as errors,
# without precompiled headers and one at a time.
function(zavel_compiled_sources out directory)
  set(found)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    # Only units compiled as strictly as the check, and with nothing before their first line.
    # Nor batched (zavel_unity), where a unit's header comes after the batch's earlier units.
    get_target_property(precompiled ${target} PRECOMPILE_HEADERS)
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(batched ${target} UNITY_BUILD)
    if(precompiled OR batched OR NOT "-Werror" IN_LIST options)
      continue()
    endif()
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(source ${target_sources})
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE)
        list(APPEND found ${source})
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    zavel_compiled_sources(below ${subdirectory})
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
