# The commands of README.md, run as they are written there (tests/readme_commands.sh).
add_test(NAME readme_commands
  COMMAND bash ${CMAKE_SOURCE_DIR}/tests/readme_commands.sh
    ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(readme_commands PROPERTIES
  TIMEOUT 600 SKIP_REGULAR_EXPRESSION "SKIPPED:")
