# Helpers shared by the folders' CMakeLists.

# tavirone_library(NAME SOURCES... LINKS...): a static library whose headers are included as "folder/file.h".
function(tavirone_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()

# tavirone_test(NAME SOURCES... LINKS...): a GoogleTest program registered with CTest.
function(tavirone_test name)
  if(NOT TAVIRONE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "TAVIRONE_DATA_DIR=${TAVIRONE_DATA_DIR}")
endfunction()

# tavirone_data(DESTINATION FILES...): copies data files into the data folder at build time.
function(tavirone_data target dest)
  set(outputs)
  foreach(file ${ARGN})
    get_filename_component(fname ${file} NAME)
    set(out ${TAVIRONE_DATA_DIR}/${dest}/${fname})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
                       DEPENDS ${file} VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  install(FILES ${ARGN} DESTINATION share/tavirone/${dest})
endfunction()
