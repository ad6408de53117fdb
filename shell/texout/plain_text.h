// Teacher text in a document: names print as they were typed, never run as TeX.
#pragma once

#include <string>
#include <string_view>

/// LaTeX that prints utf8 exactly as typed: the ten special characters
/// \ { } $ & # ^ _ % ~ and the quote (a shorthand of Russian babel) are
/// escaped, pairs that TeX fonts join (-- << ,, `` '' !`) are kept apart,
/// control characters become blanks; Cyrillic, blanks and the rest stay.
/// EscapeTeX("100% {x}") returns "100\% \{x\}".
std::string EscapeTeX(std::string_view utf8);

/// The student of the current variant, StudentNames[VariantIndex + 1],
/// through EscapeTeX.
std::string StudentNameTeX();
