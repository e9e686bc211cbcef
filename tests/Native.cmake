target_sources(unit_tests PRIVATE support/NativeLocales.cpp)
add_test(NAME units COMMAND unit_tests)

add_executable(fuzz record/Fuzz.cpp support/NativeLocales.cpp)
target_link_libraries(fuzz PRIVATE record)
target_link_options(fuzz PRIVATE -fsanitize=fuzzer)
add_test(NAME fuzz
  COMMAND fuzz -seed=1 -runs=100000 -timeout=30 -dict=${CMAKE_CURRENT_SOURCE_DIR}/record/Fuzz.dict)
