// Colloquium sheets: the sectioned question list and the run that writes one
// framed list of questions, one from every section, per variant.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/messages.h"
#include "shell/mode_result.h"
#include "shell/problemset.h"

/// Takes the colloquium window's lines apart into ColloquiumQuestions,
/// ColloquiumSectionSize and ColloquiumSectionCount, from an empty table.
/// "###" ends a section (the line after it is always a question, even
/// "***"; "###" right after "###" is the same separator again); "***", or the
/// end of the lines, ends the list. More than 20
/// sections or 20 questions in a section are cut, with a message.
/// The lines A, ###, ***, B, *** give the sections {A} and {***, B}.
/// file names the list and fileLines[i] the file line of lines[i], for the
/// messages of a run ("q.txt:3: ..."); without them a question is named by
/// its section and number.
void ParseColloquiumList(const std::vector<std::string>& lines, Messages& messages,
                         const std::string& file = {}, const std::vector<int>& fileLines = {});

/// ParseColloquiumList for a list file's lines as read: blank lines are no
/// question, and each question is named by its line in the file called file.
/// The window and a batch run take a list file alike.
void ParseColloquiumFile(const std::vector<std::string>& fileLines, Messages& messages,
                         const std::string& file);

/// The largest colloquium document a run builds: ten thousand sheets of
/// ordinary questions take a few megabytes; a run past it (twenty questions
/// of 49,000 letters on each of 10,000 sheets would take gigabytes) is
/// refused before anything is built.
inline constexpr std::size_t kMaxColloquiumBytes = 32u << 20;

/// What the window's controls say for a colloquium run.
struct ColloquiumRequest {
  int level = 1;     ///< gives the letter of "vpr" + letter
  int variants = 1;  ///< the "Число листов" field, 1..10000
};

/// Writes request.variants sheets into "vpr" + level letter: variant v asks
/// question v of every section while the section has that many, a random
/// one after that; the sections turn by one place from variant to variant
/// (two sections: 1 2, 2 1, 1 2). No answer files, no problem entry. A run
/// with no question parsed, or with a question that holds a control byte,
/// a character Windows-1251 lacks or more than kMaxQuestionChars, is
/// refused (RunError naming the list and line, no file changed), and so is
/// one whose document would pass kMaxColloquiumBytes ("Коллоквиум: 10000
/// вариантов по списку q.txt дали бы документ около ... МБ", with the number
/// of sheets that fit).
ModeRunResult RunColloquium(const ColloquiumRequest& request, const RunEnvironment& env = {});
