# The compile check: every routed problem type through real latex (tools/latex_check.cpp).
add_executable(velmora_latex_check ${CMAKE_SOURCE_DIR}/tools/latex_check.cpp
               ${CMAKE_SOURCE_DIR}/tests/doc_checks.cpp
               ${CMAKE_SOURCE_DIR}/tests/layout_checks.cpp)
target_link_libraries(velmora_latex_check PRIVATE velmora_core)
target_include_directories(velmora_latex_check PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(velmora_latex_check PRIVATE
  VELMORA_LAYOUT_PROBE="${CMAKE_SOURCE_DIR}/tests/tex/layout_probe.tex")
add_test(NAME latex_compile_check
         COMMAND velmora_latex_check ${CMAKE_BINARY_DIR}/latex_check)
set_tests_properties(latex_compile_check PROPERTIES LABELS latex TIMEOUT 1500)
