target_sources(unit_tests PRIVATE
  platform/PathsTest.cpp
  platform/WindowsLocaleTest.cpp
  support/WindowsLocales.cpp
)
target_link_libraries(unit_tests PRIVATE platform)

# The sample workbook, with its cells beside it for the stand-in server.
set(sample ${PROJECT_SOURCE_DIR}/samples/movies.xls)
set(converter ${PROJECT_SOURCE_DIR}/tools/server/xls_to_cells.py)
configure_file(${sample} movies.xls COPYONLY)
add_custom_command(OUTPUT movies.xls.cells
  COMMAND ${converter} ${sample} > movies.xls.cells
  DEPENDS ${converter} ${sample}
)

# These link nothing of the library: they load the built file, as a host does.
add_executable(plugin_tests
  plugin/CellTextTest.cpp
  plugin/ConfigureTest.cpp
  plugin/DateAndTimeCellTest.cpp
  plugin/DialogLookTest.cpp
  plugin/DialogWindowTest.cpp
  plugin/ExportsTest.cpp
  plugin/HostEdgeTest.cpp
  plugin/ImportFailureTest.cpp
  plugin/LoadingTest.cpp
  plugin/MappingFileTest.cpp
  plugin/WholeRoadTest.cpp
  plugin/WorkbookImportTest.cpp
  support/DialogSession.cpp
  support/ImportBed.cpp
  movies.xls.cells
)
target_link_libraries(plugin_tests PRIVATE host server testing)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_dw2-1.dll
  OUTPUT_VARIABLE shared_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
# Wine shows the machine's root as drive Z.
target_compile_definitions(plugin_tests PRIVATE
  BUILT_LIBRARY="Z:$<TARGET_FILE:tabulon>"
  SAMPLE_RECORDS="Z:${CMAKE_CURRENT_SOURCE_DIR}/plugin/sample-records.txt"
  SAMPLE_WORKBOOK="Z:${CMAKE_CURRENT_BINARY_DIR}/movies.xls"
  SHARED_RUNTIME="Z:${shared_runtime}"
  STAND_IN_LIBRARY="Z:$<TARGET_FILE:stand_in_library>"
  STAND_IN_PROGRAM="Z:$<TARGET_FILE:stand_in_program>"
  THEMED_HOST_MANIFEST="Z:${PROJECT_SOURCE_DIR}/tools/host/TrialHost.manifest"
)

# Each test gets a Wine of its own: background processes that were started under another locale
# would put that one's settings back into the registry.
function(add_wine_test name locale)
  add_test(NAME ${name} COMMAND ${wine}/with-xvfb ${wine}/with-wine ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT LC_ALL=${locale}.UTF-8 TIMEOUT 600
    FAIL_REGULAR_EXPRESSION "test cases: +0 ")
endfunction()

set(wine ${PROJECT_SOURCE_DIR}/tools/wine)
set(units wine32 $<TARGET_FILE:unit_tests>)
set(plugin wine32 $<TARGET_FILE:plugin_tests>)
add_wine_test(units.en_US en_US ${units})
add_wine_test(plugin.en_US en_US ${plugin})
foreach(locale de_DE ru_RU)
  add_wine_test(units.${locale} ${locale} ${units})
  add_wine_test(plugin.cells.${locale} ${locale} ${plugin} --test-suite=cells,dates)
endforeach()
add_wine_test(plugin.dates.sk_SK sk_SK ${plugin} --test-suite=dates)
add_wine_test(commands en_US
  /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tools/commands_test.py
  ${CMAKE_CURRENT_BINARY_DIR}/trial)
