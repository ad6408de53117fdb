# The macro files in tex/ are checked with the real TeX tools: two sheets
# that use every macro and place every box must compile without an error,
# the box placements must leave the em line width alone, and the sheet must
# go through dvips and ps2pdf.  Skipped (not failed) where TeX is missing.
find_program(VELMORA_LATEX latex)
find_program(VELMORA_DVIPS dvips)
find_program(VELMORA_PS2PDF ps2pdf)
find_program(VELMORA_GS gs)
add_test(NAME tex_macro_files
  COMMAND ${CMAKE_COMMAND}
    -DLATEX=${VELMORA_LATEX} -DDVIPS=${VELMORA_DVIPS}
    -DPS2PDF=${VELMORA_PS2PDF} -DGS=${VELMORA_GS}
    -DTEX_DIR=${CMAKE_SOURCE_DIR}/tex
    -DSHEET_DIR=${CMAKE_SOURCE_DIR}/tests/tex
    -DWORK_DIR=${CMAKE_BINARY_DIR}/tex_sheets
    -P ${CMAKE_SOURCE_DIR}/tests/tex/run_sheets.cmake)
# The first run on a machine makes the Cyrillic bitmap fonts: slow.
set_tests_properties(tex_macro_files PROPERTIES
  TIMEOUT 1500 SKIP_REGULAR_EXPRESSION "SKIPPED:")
