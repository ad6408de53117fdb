// Colloquium sheets: the sectioned question list and the run that writes one
// framed list of questions, one from every section, per variant.
#pragma once

#include <string>
#include <vector>

#include "shell/messages.h"

/// Takes the colloquium window's lines apart into ColloquiumQuestions,
/// ColloquiumSectionSize and ColloquiumSectionCount, from an empty table.
/// "###" ends a section (the line after it is always a question, even "###"
/// or "***"); "***", or the end of the lines, ends the list. More than 20
/// sections or 20 questions in a section are cut, with a message.
/// The lines A, ###, ***, B, *** give the sections {A} and {***, B}.
void ParseColloquiumList(const std::vector<std::string>& lines, Messages& messages);
