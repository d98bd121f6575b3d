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
  set(inputs)
  foreach(file ${ARGN})
    get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(fname ${file} NAME)
    set(out ${TAVIRONE_DATA_DIR}/${dest}/${fname})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out}
                       DEPENDS ${file} VERBATIM)
    list(APPEND outputs ${out})
    list(APPEND inputs ${file})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  if(NOT dest MATCHES "^qml/tests")  # what only the tests read is not installed
    install(FILES ${inputs} DESTINATION share/tavirone/${dest})
  endif()
endfunction()

# tavirone_data_tree(TARGET SOURCE_DIR DEST): copies a folder's files into the data folder, keeping their layout.
function(tavirone_data_tree target srcdir dest)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${srcdir} ${srcdir}/*)
  list(FILTER files EXCLUDE REGEX "(CMakeLists\\.txt|\\.cpp|\\.h)$")
  set(outputs)
  foreach(rel ${files})
    set(out ${TAVIRONE_DATA_DIR}/${dest}/${rel})
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${srcdir}/${rel} ${out}
                       DEPENDS ${srcdir}/${rel} VERBATIM)
    list(APPEND outputs ${out})
    get_filename_component(reldir ${rel} DIRECTORY)
    install(FILES ${srcdir}/${rel} DESTINATION share/tavirone/${dest}/${reldir})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

# tavirone_terms(TARGET FILE NAME): installs a terms file as terms/NAME.json.
function(tavirone_terms target file name)
  set(out ${TAVIRONE_DATA_DIR}/terms/${name}.json)
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${out} DEPENDS ${file} VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${out})
  install(FILES ${file} DESTINATION share/tavirone/terms RENAME ${name}.json)
endfunction()

# tavirone_game(KEY TARGET QML files... [SOURCES files...] [DATA_DIR folder DATA files...] [BENCHMARK file]): a game's
# library, linked into tavirone_games, with its layouts (qml/scenes/KEY), data (DATA_DIR), rules pages
# (rules/<lang>/KEY_rules.html), terms (terms.json) and, where Google Benchmark is found, its benchmark. Without
# SOURCES the library takes every .cpp of the folder that is not a test or a benchmark.
function(tavirone_game key target)
  cmake_parse_arguments(ARG "" "DATA_DIR;BENCHMARK" "QML;SOURCES;DATA" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER ARG_SOURCES EXCLUDE REGEX "(_test|_bench|_benchmark)\\.cpp$")
  endif()
  tavirone_library(${target} SOURCES ${ARG_SOURCES} LINKS tavirone_core)
  target_link_libraries(tavirone_games INTERFACE ${target})
  tavirone_data(tavirone_${key}_qml qml/scenes/${key} ${ARG_QML})
  if(ARG_DATA)
    tavirone_data(tavirone_${key}_data ${ARG_DATA_DIR} ${ARG_DATA})
  endif()
  foreach(lang en ja)
    tavirone_data(tavirone_${key}_rules_${lang} rules/${lang} rules/${lang}/${key}_rules.html)
  endforeach()
  tavirone_terms(tavirone_${key}_terms ${CMAKE_CURRENT_SOURCE_DIR}/terms.json ${key})
  if(ARG_BENCHMARK)
    find_package(benchmark QUIET)
    if(benchmark_FOUND)
      get_filename_component(bench ${ARG_BENCHMARK} NAME_WE)
      add_executable(${bench} ${ARG_BENCHMARK})
      target_link_libraries(${bench} PRIVATE ${target} benchmark::benchmark)
    endif()
  endif()
endfunction()
