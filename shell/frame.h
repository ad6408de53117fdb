// The document frame: file names, preamble, title, task headers, closing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Where a run's documents go: files under folder, or memory (tests, dry runs).
struct OutputPlace {
  std::filesystem::path folder;
  bool memory = false;
};

/// OutputBaseName := name cut to 25 characters + the level letter (64 + Level),
/// opens TexFile at base + ".tex" and writes the preamble. BeginDocument("o5a12",
/// 420, -25) at level 1 opens "o5a12A.tex"; its line 7 is
/// "\voffset=-25mm\hoffset=-25mm", its line 8 sets A4 paper for dvips.
void BeginDocument(std::string_view name, int textWidth, int voffset, const OutputPlace& place);

/// The five "%%" comment lines of the preamble, padded to one width.
void WriteSignatureComment();

/// Opens AnswersFile2 ("otv/OT2" + base + ".tex") and then AnswersFile
/// ("otv/otv" + base + ".tex"); creates "otv" when missing.
void OpenAnswerFiles(const OutputPlace& place);

/// "\Red{\begin{center}{\Large\bf " + title + "}\end{center}}" without a line end.
std::string DocumentTitleText(std::string_view title);
/// DocumentTitleText(title) and a line end.
void WriteDocumentTitle(std::string_view title);

/// For tab 1, problem 5, variant 3 (first number 1):
/// "\noindent{\small \Blue{{\bf Задача~A5.3.}}}" and a line end.
void WriteTaskHeader();

/// "\end{document}" with no line end, then closes TexFile, AnswersFile and
/// AnswersFile2 together: a failure to write one is a RunError naming it, and
/// none of the three files is replaced.
void EndDocument();

/// "\end{document}" with no line end, then closes TexFile only.
void EndColloquiumDocument();

/// Closes the three channels without writing anything (an abandoned run).
void DiscardDocument();
