// Whole problem sets for the generators' tests: 34 variants with answers,
// every level, plain and named, through the real run and the document checks.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "shell/problemset.h"

/// One whole problem set of the sweep.
struct WholeSet {
  int tab = 1;
  int problem = 0;
  int level = 1;
  bool named = false;
  ProblemSetResult result;  ///< the documents are in the three channels, in memory
};

/// Fills the student list with a group line and 34 students, as the student window would.
void FillStudentList();

/// Runs one 34-variant problem set with answers, documents in memory (set files in dir).
WholeSet RunWholeSet(int tab, int problem, int level, bool named, const std::filesystem::path& dir);

/// Runs every problem at levels 1..10, plain and named, and for each set expects every
/// variant built (34 boxes, no message) and clean document checks, then calls more; a
/// level with no generator must be refused.
void ExpectEverySetSound(int tab, std::initializer_list<int> problems,
                         const std::function<void(const WholeSet&)>& more = {});

/// An answer file with each table that the run wrote for latex to fit
/// (FitAnswerTable) put back as the head and the variants wrote it.
std::string AnswersAsWritten(const std::string& answers);

/// How many times what occurs in text.
int CountOf(const std::string& text, const std::string& what);
