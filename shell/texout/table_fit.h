// Answer tables that fit the page: a table that may be wider than the text
// is written so that latex sets it in smaller type, or split in parts.
#pragma once

#include <string>
#include <string_view>

/// The text of an answer table (from "\begin{tabular}" to its
/// "\end{tabular}") as it should be written for a text width of widthPt.
/// A table that surely fits is returned as it is. Otherwise latex chooses
/// when it sets the page: the table as written when it fits the line, else
/// in \small with half the column separation when that fits, else split into
/// parts of whole columns, each repeating the first column (the variant
/// number) and set small, one under the other. A table of more rows than a
/// page of heightPt holds (0: no limit) is first cut into tables of whole
/// variants that each repeat the heading rows, fitted each alike.
std::string FitAnswerTable(std::string_view table, double widthPt, double heightPt = 0);

/// The position in text of the "\begin{tabular}" that the last
/// "\end{tabular}" of text closes; npos when there is none.
std::size_t LastTableStart(std::string_view text);

/// A rough width in pt of a cell's text at a font size of emPt: a little more
/// than latex sets as a rule, never much less.
double EstimateCellWidth(std::string_view cell, double emPt);
