# zavel_header_check(<name> <folders>... DEPS <targets>...): a target that compiles every
# header below the folders alone, one generated source file each, so that a header which
# leans on what its includer happened to include before it fails the build. Each is checked,
# never compiled to code (cmake/syntax-only): a header alone has nothing to optimise. The
# standard headers come first, precompiled, as in every unit of the project's builds
# (zavel_precompile): what is checked is that a header includes the project's headers it uses.
#
# A header whose own .cpp (same folder and stem) is compiled by this build is compiled alone
# there already: every .cpp includes its own header first (tests/structure/own_header_first.sh),
# and only the precompiled standard headers come before it. Those headers are not compiled a
# second time; that was two thirds of the check's cost. Units compiled in batches (the sanitized
# build) do not count, since a batch's earlier units come before them.
function(zavel_header_check name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  zavel_compiled_sources(compiled_alone ${PROJECT_SOURCE_DIR})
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
  zavel_precompile(${name})
endfunction()

# zavel_compiled_sources(<out> <directory>): the absolute paths of the .cpp files that the
# targets of the directory and the directories below it compile with warnings as errors,
# one at a time.
function(zavel_compiled_sources out directory)
  set(found)
  zavel_compiling_targets(targets ${directory})
  foreach(target ${targets})
    # Only units compiled as strictly as the check, and with nothing of the project before their
    # first line: not batched (zavel_unity), where a unit's header comes after the batch's
    # earlier units.
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(batch ${target} ZAVEL_UNITY_BATCH)
    if(batch GREATER 1 OR NOT "-Werror" IN_LIST options)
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
