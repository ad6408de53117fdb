/*
 * Checks the LaTeX frame that surrounds generated problems: the preamble and signature, the output
 * base name, the title and task headers, and the closing of the main and answer files. The tests
 * set shared globals such as Level and ProblemIndex first, because BeginDocument and the header
 * writers read them rather than taking them as arguments. Text is then compared either through
 * Main() or, when a temporary folder is passed, by reading the files back after EndDocument. The
 * replacement test also breaks an answer file before closing and expects the earlier document to
 * survive.
 */
#include "shell/frame.h"

#include <functional>
#include <set>

#include "shell/error.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class FrameTest : public StateTest {};

TEST_F(FrameTest, PreambleOfAProblemSet) {
  // Level becomes a letter at the end of the base name, counted from A for 1, so 10 gives J and
  // "5a12" turns into "5a12J".
  Level = 10;
  ProblemIndex = 5;
  TextHeightPt = 735;
  // The width 420 goes into \textwidth and the offset -25 into both \voffset and \hoffset; the
  // height comes from TextHeightPt.
  BeginDocument("5a12", 420, -25, {"", true});
  EXPECT_EQ(OutputBaseName, "5a12J");
  const std::string expected =
      "\\documentclass[12pt]{report}\\usepackage[cp1251]{inputenc}\n"
      "\\usepackage[russian]{babel}\\usepackage{eepico}\n"
      "\\usepackage{colordvi}\n"
      "\\usepackage{amsfonts}\\usepackage{mathtext}\n"
      "\\usepackage[T2A]{fontenc}\\usepackage{amssymb}\n"
      "\\usepackage{color}\\pagestyle{empty}\n"
      "\\voffset=-25mm\\hoffset=-25mm\n"
      "\\paperwidth=210mm\\paperheight=297mm"
      "\\AtBeginDvi{\\special{papersize=\\the\\paperwidth,\\the\\paperheight}}\n"
      "\\newcounter{zdch}\\setcounter{page}{1}\\hfuzz=0.5pt\\righthyphenmin=2\n"
      "\\textheight735pt\\textwidth420pt\\begin{document}\\input{sav.txt}\n";
  // Only the prefix is compared, since the signature after it is checked by its shape and not by
  // its wording.
  EXPECT_TEXT_EQ(expected, Main().substr(0, expected.size()));

  // The signature: five "%%" lines of one width, then the macros and the counter.
  std::size_t at = expected.size();
  // The first signature line sets the width for the other four. It is counted with CharCount, not
  // size(), because a Cyrillic letter takes more than one byte in UTF-8.
  std::size_t width = 0;
  for (int i = 0; i < 5; ++i) {
    const std::size_t end = Main().find('\n', at);
    const std::string line = Main().substr(at, end - at);
    EXPECT_EQ(line.substr(0, 3), "%% ");
    EXPECT_EQ(line.substr(line.size() - 3), " %%");
    if (i == 0) width = CharCount(line);
    EXPECT_EQ(CharCount(line), width) << line;
    at = end + 1;
  }
  // Here at stands just past the fifth signature line, so this compares all the remaining text.
  // The last \hoffset overrides the -25mm of the preamble and centres the text: 210mm is about
  // 597.5pt, (597.5-420)/2 is 88.7pt, and the 1in that TeX adds by itself and \oddsidemargin are
  // taken off.
  EXPECT_TEXT_EQ(
      "\\newcommand{\\ru}{\\rule[-5pt]{0pt}{16pt}}\\newcommand{\\frc}[2]{\\displaystyle{\\frac{#1}"
      "{#2}}}\\newcommand{\\mc}[1]{\\multicolumn{1}{|c|}{#1}}\\def\\wa{ a}\n"
      "\\setcounter{zdch}{5}\n"
      "\\hoffset=\\dimexpr(\\paperwidth-\\textwidth)/2-1in-\\oddsidemargin\\relax\n",
      Main().substr(at));
}

// The 26-letter name loses its z before B is added, so at most 25 characters of it are kept and
// the level letter is not the part that gets cut.
TEST_F(FrameTest, BaseNameIsCutBeforeTheLevelLetter) {
  struct Case {
    std::string name;
    int level;
    std::string base;
  } cases[] = {
      {"o5a12", 1, "o5a12A"},
      {"abcdefghijklmnopqrstuvwxyz", 2, "abcdefghijklmnopqrstuvwxyB"},
      {"math", 10, "mathJ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level = static_cast<byte>(c.level);
    // Nothing is closed between cases, so the base name has to be computed afresh on each call and
    // not built on the previous one.
    BeginDocument(c.name, 500, -30, {"", true});
    EXPECT_EQ(OutputBaseName, c.base);
  }
}

TEST_F(FrameTest, TitleAndTaskHeader) {
  // Tab 1 gives the prefix "A" and tab 5 gives "S-". The last number is FirstVariantNo +
  // VariantIndex - 1: 1+3-1 = 3 in the first header, 10+2-1 = 11 in the second.
  ActiveTab = 1;
  ProblemIndex = 5;
  FirstVariantNo = 1;
  VariantIndex = 3;
  WriteDocumentTitle("Производная");
  WriteTaskHeader();
  ActiveTab = 5;
  FirstVariantNo = 10;
  VariantIndex = 2;
  WriteTaskHeader();
  EXPECT_TEXT_EQ(
      "\\Red{\\begin{center}{\\Large\\bf Производная}\\end{center}}\n"
      "\\noindent{\\small \\Blue{{\\bf Задача~A5.3.}}}\n"
      "\\noindent{\\small \\Blue{{\\bf Задача~S-5.11.}}}\n",
      Main());
}

TEST_F(FrameTest, EndDocumentWritesTheFilesWithoutAFinalLineEnd) {
  TempDir dir;
  Level = 1;
  BeginDocument("x", 420, -25, {dir.path(), false});
  // Called after BeginDocument because the answer file names, otvxA.tex and OT2xA.tex, contain the
  // base name computed there.
  OpenAnswerFiles({dir.path(), false});
  TexWriteAns("a");
  EndDocument();
  EXPECT_FALSE(TexFile.IsOpen());
  EXPECT_FALSE(AnswersFile.IsOpen());
  const std::string main = dir.Read("xA.tex");
  EXPECT_TRUE(main.ends_with("\\relax\n\\end{document}")) << main;
  EXPECT_EQ(dir.Read("otv/otvxA.tex"), "a");
  // Nothing was written to the second answer file, yet it must still be created.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "otv/OT2xA.tex"));
}

// Writes a complete "old" set, starts a "new" one over it and makes one answer file impossible to
// write. EndDocument must then throw and leave the main file as it was, so that a new document
// never stands beside old answers.
TEST_F(FrameTest, ADocumentAndItsAnswersAreReplacedTogetherOrNotAtAll) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;  // makes one answer file unwritable
    std::string message;                           // "{dir}" stands for the folder
  } cases[] = {
      {"a folder in the second answer file's place",
       [](const fs::path& d) {
         fs::remove(d / "otv/OT2xA.tex");
         fs::create_directory(d / "otv/OT2xA.tex");
       },
       "{dir}/otv/OT2xA.tex: это папка, а не файл"},
      {"the answers folder gone", [](const fs::path& d) { fs::remove_all(d / "otv"); },
       "Не удается создать файл {dir}/otv/otvxA.tex: нет папки {dir}/otv"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Level = 1;
    auto write = [&dir](const std::string& text) {
      BeginDocument("x", 420, -25, {dir.path(), false});
      OpenAnswerFiles({dir.path(), false});
      TexWriteLn(text);
      TexWriteAns(text);
      TexWriteAns2(text);
    };
    write("old");
    EndDocument();
    write("new");
    // Spoiled after the files are opened and before they are closed, so the failure arises inside
    // EndDocument.
    c.spoil(dir.path());
    // Read while the new text is still pending. The later check for "old" in it proves that the
    // target file is not touched before EndDocument.
    const std::string main = dir.Read("xA.tex");
    std::string message = c.message;
    // Loops because the second message names the folder twice; 5 is the length of "{dir}".
    for (std::size_t at; (at = message.find("{dir}")) != std::string::npos;) {
      message.replace(at, 5, dir.path().string());
    }
    try {
      EndDocument();
      FAIL() << "written";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_FALSE(TexFile.IsOpen() || AnswersFile.IsOpen() || AnswersFile2.IsOpen());
    EXPECT_EQ(dir.Read("xA.tex"), main);  // the old one, with its old answers
    EXPECT_NE(main.find("old"), std::string::npos);
    // Walks subfolders too, since a leftover .tmp file could lie in otv as well as beside the main
    // file.
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      names.insert(e.path().filename().string());
    }
    for (const std::string& name : names) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

TEST_F(FrameTest, ColloquiumClosesOnlyTheMainDocument) {
  Level = 1;
  BeginDocument("vpr", 500, -10, {"", true});
  EndColloquiumDocument();
  EXPECT_FALSE(TexFile.IsOpen());
  EXPECT_TRUE(AnswersFile.IsOpen());
  // 14 is the length of "\end{document}", so the comparison also proves that no line end follows
  // it.
  EXPECT_EQ(Main().substr(Main().size() - 14), "\\end{document}");
}

}  // namespace
