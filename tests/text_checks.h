// Checks of the texts a teacher reads: statements, keys and tickets, for the
// catalogue's text test and the sweep. Each finding names the line, the
// pattern and the text it saw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One fault seen in a written document.
struct TextFinding {
  int line = 0;         ///< from 1
  std::string pattern;  ///< what is wrong, e.g. "опечатка"
  std::string text;     ///< the text it was seen in, cut to a line's length
};

/// "строка 12: опечатка: котрые".
std::string FindingText(const TextFinding& f);

/// The faults of one document's running text (a main document, an answer
/// file or a ticket document): misspellings, Latin letters inside a Russian
/// word, a Russian word run into a number, a blank before a comma, the
/// second written as an italic c, a formula or a term opening with "+",
/// "+0", a factor 0 or 1 ("0\cdot", "1x"), a congruence written with "=",
/// brackets that do not pair, a matrix between determinant bars where no
/// determinant is asked, and both decimal marks ("0.25", "0{,}75") in one
/// statement.
std::vector<TextFinding> FindTextFaults(std::string_view text);

/// The faults of an answer file's tables: a cell opening with "+" or ending
/// in a stray "," or " .", a column holding values under no title beside
/// titled ones, two marks for "not applicable" in one column.
std::vector<TextFinding> FindKeyTableFaults(std::string_view text);

/// Both over a main document and its two answer files; each finding
/// prefixed with its file: "otv: строка 7: запятая в конце ячейки: 3,".
std::vector<std::string> CheckDocumentTexts(std::string_view main, std::string_view answers,
                                            std::string_view answers2);

/// Whether text names a unit of a physical quantity ("кН", "м/с", "°", ...)
/// as a word of its own: a key that does holds physical quantities.
bool NamesUnit(std::string_view text);

/// The variants of a problem set or the problems of a ticket document whose
/// statement asks nothing: no task verb ("Найти", "Определить", ...) and no
/// question, neither in the variant nor, in a problem set, in the text
/// above the first variant. With physical (a key of physical quantities)
/// the statement must also name a unit ("кН", "м/с", ...). One message a
/// variant: "вариант 3: нет задания".
std::vector<std::string> FindMissingTasks(std::string_view main, bool physical);
