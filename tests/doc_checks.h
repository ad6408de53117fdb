// Structural checks of written documents, for every generator's tests and the compile check.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Rows of the answer tables (tabular environments) that hold more cells
/// than their column declaration; \multicolumn{n} counts n. One message per row.
std::vector<std::string> CheckAnswerTables(std::string_view text);

/// Variant boxes of a main document whose braces or "$" signs do not balance.
std::vector<std::string> CheckVariantBoxes(std::string_view text);

/// Variant boxes (of a problem set or a ticket) in which nothing follows
/// what the run itself writes after the task header: no statement text.
std::vector<std::string> CheckStatements(std::string_view text);

/// Whole-word "nan" or "inf" (any case) not preceded by a backslash, with line numbers.
std::vector<std::string> FindNonFiniteTokens(std::string_view text);

/// Numbers that print as a signed zero ("-0", "-0.000", "-0{,}00", "$-0$",
/// a "-0" term in a formula), with line numbers: a value that rounds to zero
/// prints without a sign.
std::vector<std::string> FindNegativeZeros(std::string_view text);

/// All these checks over a main document and its two answer files.
std::vector<std::string> CheckDocuments(std::string_view main, std::string_view answers,
                                        std::string_view answers2);
