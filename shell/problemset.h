// The problem-set run ("Пуск" in mode "Задачи"), shared by the window and --batch.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/setfile.h"

class RunStage;

/// What the main window's controls say for one run, as plain data.
struct ProblemSetRequest {
  int tab = 1;              ///< 1..11
  int problem = 0;          ///< index in the tab's list; 0 = nothing selected
  int level = 1;            ///< 1..10
  int first = 1;            ///< number of the first variant, 1..1000
  int count = 1;            ///< variants, 1..34 (ignored in named mode)
  int set = 1;              ///< set number, 1..10000
  bool answers = false;     ///< "Ответы": append the answer files, prefix "o"
  bool named = false;       ///< "Именные задания": names from the student list state
  bool margins = false;     ///< "Поля"
  bool onePerPage = false;  ///< "Одна задача на странице"
};

/// The outside world of a run: where files go, today's date, the random source.
struct RunEnvironment {
  std::filesystem::path startDir = ".";
  /// The three documents stay in memory (set files still go to startDir).
  bool documentsInMemory = false;
  /// Today; the answers heading prints it as dd.mm.yyyy.
  std::function<std::chrono::system_clock::time_point()> clock;
  /// Draws new sets; seeded from the clock when empty.
  RandomBelow random;
  /// A bound table in place of the catalogue's (tests); null: the catalogue's.
  const BoundTable* bounds = nullptr;
  /// Where the run's files go: staged, to be moved in together once latex
  /// has compiled them (the caller commits); null: written at once.
  RunStage* stage = nullptr;
  /// The user's configuration folder, where the textbook file stands when
  /// the start folder has none (UserConfigDir); empty: none.
  std::filesystem::path configDir;
};

/// The textbooks of a run that writes files: those of the start folder's or
/// the configuration folder's textbook file (ReadTextbooks), or none. A run
/// in memory keeps those in use.
void TakeRunTextbooks(const RunEnvironment& env);

/// The folder the documents of a run are written in: the stage's, or startDir.
std::filesystem::path DocumentFolder(const RunEnvironment& env);

/// What a finished run wrote.
struct ProblemSetResult {
  std::string baseName;             ///< OutputBaseName, e.g. "o5a12J"
  std::filesystem::path document;   ///< startDir / baseName + ".tex"
  std::vector<int> failedVariants;  ///< printed numbers of variants that could not be built
  std::string message;              ///< names them; empty when every variant was built
};

/// Refuses (RunError naming the problem and the level) a problem index whose
/// tab has no generator for it at level.
void CheckProblemBuilt(int tab, int problem, int level);

/// Runs a problem set of the request's variants and writes the document and
/// its two answer files. Refusals (bad request, a problem with no generator at
/// the level, more than 34 variants, a named run without students, a head that fails, a bad set file, a
/// file that cannot be written) are a RunError and leave the previous
/// documents in place. A variant that fails is dropped
/// from all three files, leaves a marker in its box and in each open answer
/// table, and is named in the result's message; the run goes on.
ProblemSetResult RunProblemSet(const ProblemSetRequest& request, const RunEnvironment& env = {});

/// The document name of a problem set before its level letter: "o" with
/// answers, the problem, the tab's letter, then the set number, or in named
/// mode the first six characters of group made safe (SafeDocumentText).
/// Answers, problem 5 of tab 1, set 12: "o5a12"; named "ИВТ-21 б": "o5aIVT-21".
std::string ProblemSetDocumentName(const ProblemSetRequest& r, std::string_view group);

/// Refuses (RunError naming StudentListFileName) a named run whose list holds
/// no student: a document without variants would replace the group's own.
void RequireStudents(int students);

/// 01.02.2026 style: day and month in two digits, local time.
std::string DateText(std::chrono::system_clock::time_point t);

/// A document-name part from teacher text: Latin letters, digits, "-" and
/// "_" only; Cyrillic transliterated, blanks become "_", the rest dropped.
/// SafeDocumentText("ИВТ-21") returns "IVT-21".
std::string SafeDocumentText(std::string_view utf8);
