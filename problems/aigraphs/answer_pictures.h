// Answer tables whose cells hold pictures ("Графы" tab).
#pragma once

#include <string_view>

/// Before the 6th, 11th, ... variant: ends the answer table and opens a new
/// "\begin{tabular}{|l|l|l|}\hline" one, so that tables of five picture
/// rows each stay within a page (in a problem set inside a new 429 pt box,
/// which the answers footer closes), whose first row is the head row again:
/// head (say "\No & Дерево") and the row's end.
void RestartPictureAnswerTable(std::string_view head);

/// A row of such a table: the variant's number and, up to the matching
/// EndPictureAnswerRow, the picture cell. The rows are tall and no rule
/// parts them, so the picture is lowered by half its height: the number
/// stands level with its picture's middle, where at the picture's foot it
/// would read as the next row's.
void BeginPictureAnswerRow(int variantNo);
void EndPictureAnswerRow();
