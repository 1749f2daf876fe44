# zavel_test_groups(<target> PROPERTIES <test properties>...): one ctest entry per group of a
# GoogleTest binary's tests, in place of one process per test. A sanitized test process spends
# about a second starting (its relocations), which over some 2,500 tests was more CPU than the
# tests themselves. A group is a test suite, or a slice of a long one, so that its tests still
# share the fixture they were written for and the long suites still run side by side.
#
# Each entry is named after its suite (`Suite`, then `Suite/2`, ... for the slices): ctest -R
# selects by suite; one test alone runs as `<binary> --gtest_filter=Suite.Name`.
set(ZAVEL_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ZavelTestGroupsList.cmake)

function(zavel_test_groups target)
  cmake_parse_arguments(ARG "" "SLICE" "PROPERTIES" ${ARGN})
  set(ctest_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_groups.cmake)
  # The entries' properties, quoted as ctest reads them back.
  set(quoted "")
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND quoted " [==[${item}]==]")
  endforeach()
  set(properties_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_group_properties.txt)
  file(WRITE ${properties_file} "${quoted}")
  # Written after each link, from the binary's own list of tests; ctest reads it when it starts.
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "binary=$<TARGET_FILE:${target}>" -D "out=${ctest_file}"
            -D "properties=${properties_file}" -D "slice=${ARG_SLICE}" -P ${ZAVEL_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${ctest_file}
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${ctest_file})
endfunction()
