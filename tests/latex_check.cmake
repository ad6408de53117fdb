# The compile check: every routed problem type through real latex (tools/latex_check.cpp),
# with the figure check on what latex made of every picture.
set(VELMORA_CHECK_SUPPORT ${CMAKE_SOURCE_DIR}/tests/doc_checks.cpp
    ${CMAKE_SOURCE_DIR}/tests/layout_checks.cpp ${CMAKE_SOURCE_DIR}/tests/figure_check.cpp
    ${CMAKE_SOURCE_DIR}/tests/probed_tex.cpp)
# Only the file that copies the probe knows its path (see the top CMakeLists).
set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/probed_tex.cpp PROPERTIES
  COMPILE_DEFINITIONS VELMORA_LAYOUT_PROBE="${CMAKE_SOURCE_DIR}/tests/tex/layout_probe.tex")
add_executable(velmora_latex_check ${CMAKE_SOURCE_DIR}/tools/latex_check.cpp ${VELMORA_CHECK_SUPPORT})
target_link_libraries(velmora_latex_check PRIVATE velmora_core)
target_include_directories(velmora_latex_check PRIVATE ${CMAKE_SOURCE_DIR})
# It runs longest and compiles on every core it is given: its cost makes ctest
# start it first (a clean build has no timings yet), and the unit tests fill
# the cores around it.
velmora_guard_tests(velmora_latex_check
  "add_test(latex_compile_check \"$<TARGET_FILE:velmora_latex_check>\" \"${CMAKE_BINARY_DIR}/latex_check\")
  set_tests_properties(latex_compile_check PROPERTIES LABELS latex TIMEOUT 1500 COST 100000)")

# The same checks on one document that velmora --batch wrote (scripts/catalogue_sweep).
add_executable(velmora_figure_check ${CMAKE_SOURCE_DIR}/tools/figure_check.cpp ${VELMORA_CHECK_SUPPORT})
target_link_libraries(velmora_figure_check PRIVATE velmora_core)
target_include_directories(velmora_figure_check PRIVATE ${CMAKE_SOURCE_DIR})
