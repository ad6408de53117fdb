#include "shell/frame.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "shell/bounded.h"
#include "shell/catalogue.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

void OpenChannel(OutputChannel& channel, const OutputPlace& place,
                 const std::filesystem::path& relative) {
  if (place.memory) {
    channel.OpenMemory();
  } else {
    channel.OpenFile(place.folder / relative);
  }
}

}  // namespace

void BeginDocument(std::string_view name, int textWidth, int voffset, const OutputPlace& place) {
  OutputBaseName = CutChars(name, 25) + std::string(1, static_cast<char>(64 + Level));
  OpenChannel(TexFile, place, OutputBaseName.str() + ".tex");
  TexWriteLn(R"(\documentclass[12pt]{report}\usepackage[cp1251]{inputenc})");
  TexWriteLn(R"(\usepackage[russian]{babel}\usepackage{eepico})");
  TexWriteLn(R"(\usepackage{colordvi})");
  TexWriteLn(R"(\usepackage{amsfonts}\usepackage{mathtext})");
  TexWriteLn(R"(\usepackage[T2A]{fontenc}\usepackage{amssymb})");
  TexWriteLn(R"(\usepackage{color}\pagestyle{empty})");
  TexWriteLn(R"(\voffset=)" + FmtReal(voffset) + R"(mm\hoffset=-25mm)");
  // The document names its paper, so that dvips and ps2pdf make A4 pages
  // unasked (latex's default is US Letter); the special serves a latex that
  // does not write one itself. Set after the class, so that the class's
  // margins stay: with the drivers' offsets a full page then keeps clear of
  // every edge of the sheet by more than a printer's unprinted strip.
  TexWriteLn(R"(\paperwidth=210mm\paperheight=297mm)"
             R"(\AtBeginDvi{\special{papersize=\the\paperwidth,\the\paperheight}})");
  TexWriteLn(R"(\newcounter{zdch}\setcounter{page}{1}\hfuzz=0.5pt\righthyphenmin=2)");
  TexWriteLn(R"(\textheight)" + FmtReal(TextHeightPt) + R"(pt\textwidth)" + FmtReal(textWidth) +
             R"(pt\begin{document}\input{sav.txt})");
  WriteSignatureComment();
  TexWriteLn(
      R"(\newcommand{\ru}{\rule[-5pt]{0pt}{16pt}}\newcommand{\frc}[2]{\displaystyle{\frac{#1}{#2}}})"
      R"(\newcommand{\mc}[1]{\multicolumn{1}{|c|}{#1}}\def\wa{ a})");
  TexWriteLn(R"(\setcounter{zdch}{)" + FmtReal(ProblemIndex) + "}");
  // The text block stands in the middle of the sheet, as the titles centred
  // in it do, whatever its width.
  TexWriteLn(R"(\hoffset=\dimexpr(\paperwidth-\textwidth)/2-1in-\oddsidemargin\relax)");
}

void WriteSignatureComment() {
  static const std::array<std::string_view, 5> kLines = {
      "Файл сгенерирован программой Velmora,",
      "содержащий задачи по математике, теор.мех., сопр.материалов,",
      "дискретной математике, теории вероятности и нейронным сетям.",
      "Текст в формате LaTeX2e для драйверов MikTeX.",
      "Замечания и пожелания направляйте разработчикам Velmora.",
  };
  std::size_t width = 0;
  for (std::string_view line : kLines) width = std::max(width, CharCount(line));
  for (std::string_view line : kLines) {
    TexWriteLn("%% " + std::string(line) + std::string(width - CharCount(line), ' ') + " %%");
  }
}

void OpenAnswerFiles(const OutputPlace& place) {
  if (!place.memory) {
    std::error_code ec;
    std::filesystem::create_directories(place.folder / "otv", ec);
    if (ec) throw RunError("Не удается создать папку " + PathText(place.folder / "otv"));
  }
  OpenChannel(AnswersFile2, place,
              std::filesystem::path("otv") / ("OT2" + OutputBaseName.str() + ".tex"));
  OpenChannel(AnswersFile, place,
              std::filesystem::path("otv") / ("otv" + OutputBaseName.str() + ".tex"));
}

std::string DocumentTitleText(std::string_view title) {
  return R"(\Red{\begin{center}{\Large\bf )" + std::string(title) + R"(}\end{center}})";
}

void WriteDocumentTitle(std::string_view title) { TexWriteLn(DocumentTitleText(title)); }

void WriteTaskHeader() {
  TexWrite(R"(\noindent{\small )");
  // The first tabs' codes start with a blank (" A"), which after the tie
  // would set the label two spaces wide.
  std::string_view code = TabCodeTable(ActiveTab);
  code.remove_prefix(std::min(code.find_first_not_of(' '), code.size()));
  TexWriteLn(R"(\Blue{{\bf Задача~)" + std::string(code) + FmtReal(ProblemIndex) + "." +
             FmtReal(FirstVariantNo + VariantIndex - 1) + ".}}}");
}

void EndDocument() {
  TexWrite(R"(\end{document})");
  // A document and its answer files are replaced together or not at all.
  OutputChannel::CloseTogether({&TexFile, &AnswersFile, &AnswersFile2});
}

void EndColloquiumDocument() {
  TexWrite(R"(\end{document})");
  OutputChannel::CloseTogether({&TexFile});
}

void DiscardDocument() {
  TexFile.Discard();
  AnswersFile.Discard();
  AnswersFile2.Discard();
}
