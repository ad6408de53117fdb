# Benchmark of a 34-variant run without latex (tools/bench.cpp); built, not run by ctest.
add_executable(velmora_bench ${CMAKE_SOURCE_DIR}/tools/bench.cpp)
target_link_libraries(velmora_bench PRIVATE velmora_core)
