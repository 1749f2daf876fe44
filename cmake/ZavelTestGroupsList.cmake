# Run after a test binary links (zavel_test_groups): lists its tests and writes the ctest file
# that declares one entry per suite, or per slice of a suite longer than `slice` tests.
# Inputs: binary, out, properties (a file of `set_tests_properties` arguments), slice.
execute_process(
  COMMAND "${binary}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${binary} could not list its tests (${status}):\n${errors}")
endif()
file(READ "${properties}" group_properties)

set(script "")
set(suites "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set("tests_${suite}" "")
  elseif(line MATCHES "^  ([^ ]+)" AND DEFINED suite)
    list(APPEND "tests_${suite}" "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()

foreach(suite IN LISTS suites)
  set(tests ${tests_${suite}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  # Slices of equal size, none over `slice` tests.
  math(EXPR slices "(${count} + ${slice} - 1) / ${slice}")
  math(EXPR size "(${count} + ${slices} - 1) / ${slices}")
  set(index 0)
  set(number 1)
  while(index LESS count)
    if(slices EQUAL 1)
      set(filter "${suite}.*")
      set(name "${suite}")
    else()
      list(SUBLIST tests ${index} ${size} part)
      string(REPLACE ";" ":" filter "${part}")
      set(name "${suite}/${number}")
    endif()
    string(APPEND script "add_test([==[${name}]==] [==[${binary}]==] [==[--gtest_filter=${filter}]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES ${group_properties})\n")
    math(EXPR index "${index} + ${size}")
    math(EXPR number "${number} + 1")
  endwhile()
endforeach()
file(WRITE "${out}" "${script}")
