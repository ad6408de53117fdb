// Matrices of the "Искусственный интеллект" and "Графы" statements, written
// between round brackets as the other tabs write theirs.
#pragma once

#include <functional>
#include <string>

/// Writes the n x n matrix whose entry (i, j), 1-based, is at(i, j) into the
/// main document: size (a font command or ""), then
/// "$\left(\begin{array}{" n times "l" "}", the rows with entries by FmtReal
/// joined by " & ", each ending "\\ ", then "\end{array}\right)$\ \ ".
/// WriteBracketedMatrix("", 2, ...) of the unit matrix writes
/// "\arraycolsep=3pt$\left(\begin{array}{ll}" ... "1 & 0\\ " ... "0 & 1\\ "
/// ... "\end{array}\right)$\ \ ", one line each.
void WriteBracketedMatrix(const std::string& size, int n, const std::function<double(int, int)>& at);
