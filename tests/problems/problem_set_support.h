// Whole problem sets for the generators' tests: 34 variants with answers,
// every level, plain and named, through the real run and the document checks.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "shell/mode_result.h"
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

/// Runs one 34-variant problem set with answers, documents in memory (set
/// files in dir, set number = level). A new set is drawn with seed, or when
/// seed is 0 with one fixed by tab, problem and level.
WholeSet RunWholeSet(int tab, int problem, int level, bool named, const std::filesystem::path& dir,
                     unsigned seed = 0);

/// A fresh set read back: each variant's framed box and the rows of the
/// first table of each answers file (none where a file has no table).
struct FreshSet {
  std::vector<std::string> boxes;
  std::vector<std::vector<std::string>> rows, rows2;
};
/// RunWholeSet (plain) with seed into dir, the set files an earlier run left
/// there removed first, so that its variants are drawn afresh; expects no
/// message and 34 boxes.
FreshSet ReadFreshSet(int tab, int problem, int level, unsigned seed,
                     const std::filesystem::path& dir);

/// Runs a fresh 34-variant set of a problem at a level (seeded, set files in
/// dir) and calls check with each variant's box and the row of the first
/// answer table; check returns how many key cells it compared, and every
/// variant must be read (34 at least in all).
void CheckFreshVariants(int tab, int problem, int level, unsigned seed, const std::filesystem::path& dir,
                        const std::function<int(const std::string& box, const std::vector<std::string>& row)>& check);

/// Runs a fresh 34-variant set of a problem at each of the levels (seed
/// seedBase + level, set files in a temporary folder) and calls check with
/// each variant's box and the row of the first answer table.
void ForEachFreshVariant(
    int tab, int problem, std::initializer_list<int> levels, unsigned seedBase,
    const std::function<void(const std::string& box, const std::vector<std::string>& row)>& check);

/// Runs all 32 exam tickets of a problem at a level, each with its variant
/// ("Задача в билете", set number = level), from a fresh state, documents in
/// memory (set files in dir); every ticket asks question 1 of two one-line lists.
/// With answers the answer files hold the tickets' keys.
ModeRunResult RunWholeTickets(int tab, int problem, int level, const std::filesystem::path& dir,
                              bool answers = false);

/// Runs the 32 tickets of a problem at a level with answers, their variants
/// drawn afresh (set files in dir), and calls check with each ticket's box and
/// its row of the first answer table, as CheckFreshVariants does for a set.
void CheckTicketVariants(int tab, int problem, int level, const std::filesystem::path& dir,
                         const std::function<int(const std::string& box, const std::vector<std::string>& row)>& check);

/// Runs a 34-variant set with answers (set 1, parameters seeded by seed) into
/// the files of dir, as a teacher's run writes them, for a real latex.
ProblemSetResult RunSetToFiles(int tab, int problem, int level, unsigned seed,
                               const std::filesystem::path& dir);

/// Compiles the main document baseName in dir with real latex; expects no
/// error and its dvi.
void ExpectCompiles(const std::filesystem::path& dir, const std::string& baseName);

/// Runs a set as RunSetToFiles does into a fresh folder, compiles it with real
/// latex and returns how many of its lines latex set ending at an equals sign
/// (a data column too narrow breaks "R_3 =" from "24 см"): the log's
/// "Underfull \hbox" lines are followed by the box's content.
int CompiledLinesEndingAtEquals(int tab, int problem, int level, unsigned seed);

/// Runs every problem at levels 1..10, plain and named, and for each set expects every
/// variant built (34 boxes, no message) and clean document checks, then calls more; a
/// level with no generator must be refused.
void ExpectEverySetSound(int tab, std::initializer_list<int> problems,
                         const std::function<void(const WholeSet&)>& more = {});

/// The seven parameters of a variant.
struct VariantParams {
  int p1 = 1, p2 = 1, p3 = 1, p4 = 1, p5 = 1, p6 = 1, p7 = 1;
};

/// Sets VariantParam1..7 and their record 1 of VariantParamTable, VariantIndex
/// = 1 and FirstVariantNo = number, as the run does for a variant of that number.
void SetVariant(const VariantParams& p, int number = 1);

/// Every file under dir, sorted by path, each as its relative path, a line end
/// and its bytes: two runs wrote the same when these texts are equal.
std::string FilesUnder(const std::filesystem::path& dir);

/// How many times what occurs in text.
int CountOf(const std::string& text, const std::string& what);
