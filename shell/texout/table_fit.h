// Answer tables that fit the page: a table that may be wider than the text
// is written so that latex sets it in smaller type, or split in parts.
#pragma once

#include <string>
#include <string_view>

/// A size of type: its em and its baseline skip, in pt (12pt's by default).
struct TypeSize {
  double em = 12, baselineSkip = 14.5;
};

/// The text of an answer table (from "\begin{tabular}" to its
/// "\end{tabular}") as it should be written for a text width of widthPt.
/// A table that surely fits is returned as it is. Otherwise latex chooses
/// when it sets the page: the table as written when it fits the line, else
/// in \small with half the column separation when that fits, else split into
/// parts of whole columns, each repeating the first column (the variant
/// number) and set small, one under the other. A table of more rows than a
/// page of heightPt holds (0: no limit) is first cut into tables of whole
/// variants that each repeat the heading rows, fitted each alike.
/// The rows are as tall as the type they are set in (type); abovePt of the
/// first page is taken by text above the table, so the table, or its first
/// part, has that much less.
std::string FitAnswerTable(std::string_view table, double widthPt, double heightPt = 0,
                           TypeSize type = {}, double abovePt = 0);

/// The type size in effect at the end of text that starts in type outer, in
/// a 12pt document: the last size command (\small, \large ...) of each
/// brace group still open. TypeSizeAt("{\large x}{\small") is \small's
/// 10.95/13.6pt.
TypeSize TypeSizeAt(std::string_view text, TypeSize outer = {});

/// A rough height in pt of text set as paragraphs widthPt wide, starting in
/// type: the lines its estimated width takes in the size it starts with
/// ("{\small ...}"), at least one, each the larger baseline skip of that
/// size and the one in effect at its end (where a paragraph ends, its
/// lines take that skip).
double EstimateTextHeight(std::string_view text, double widthPt, TypeSize type);

/// text up to its last \par (not \parbox and the like): the paragraphs
/// ended in it; empty when it ends none.
std::string_view EndedParagraphs(std::string_view text);

/// The position in text of the "\begin{tabular}" that the last
/// "\end{tabular}" of text closes; npos when there is none.
std::size_t LastTableStart(std::string_view text);

/// A rough width in pt of a cell's text at a font size of emPt: a little more
/// than latex sets as a rule, never much less.
double EstimateCellWidth(std::string_view cell, double emPt);
/// The width in pt of a text at a font size of emPt as latex sets it, about
/// (EstimateCellWidth without its margin).
double EstimateTextWidth(std::string_view text, double emPt);
