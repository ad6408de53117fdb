# Runs the macro sheets through latex, dvips and ps2pdf (cmake -P script;
# see tests/tex_check.cmake).  Leaves the PostScript, PDF and page PNGs in
# WORK_DIR for a person to look at.
foreach(tool LATEX DVIPS PS2PDF)
  if(NOT ${tool})
    message("SKIPPED: ${tool} not found")
    return()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(run ${CMAKE_COMMAND} -E env "TEXINPUTS=${TEX_DIR}:${SHEET_DIR}:")

function(run_step what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
endfunction()

# A TeX error shows in the log as a line starting with "!", followed a few
# lines later by "l.<line>" and the offending input.
function(compile sheet)
  execute_process(COMMAND ${run} ${LATEX} -interaction=nonstopmode
      -no-shell-escape ${SHEET_DIR}/${sheet}.tex
    WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  file(STRINGS ${WORK_DIR}/${sheet}.log errors REGEX "^!|^l\\.[0-9]")
  if(errors OR NOT rc EQUAL 0)
    string(REPLACE ";" "\n" errors "${errors}")
    message(FATAL_ERROR "latex ${sheet}.tex (exit ${rc}):\n${errors}")
  endif()
endfunction()

compile(macro_sheet)
compile(width_sheet)

# The width sheet sets one em line width; every box, hatch and mark placed
# after it must leave that the only width special in the DVI.
file(STRINGS ${WORK_DIR}/width_sheet.dvi widths REGEX "em:linewidth")
list(LENGTH widths count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "width_sheet.dvi holds ${count} em:linewidth specials, "
    "expected the sheet's own one: ${widths}")
endif()

run_step(dvips ${DVIPS} -q -o macro_sheet.ps macro_sheet.dvi)
run_step(ps2pdf ${PS2PDF} macro_sheet.ps macro_sheet.pdf)
if(GS)
  run_step("gs (page images)" ${GS} -q -dSAFER -dBATCH -dNOPAUSE
    -sDEVICE=png16m -r160 -dTextAlphaBits=4 -dGraphicsAlphaBits=4
    -sOutputFile=macro_sheet-%d.png macro_sheet.pdf)
endif()
message("Sheets compiled; pages in ${WORK_DIR}")
