/*
 * Runs a problem's head and variants through the tab's dispatcher and reads the result back. Level
 * and parameters travel in global state, so they are set before each dispatch, and the new text is
 * cut out from marks taken just before the call. Cells and CellValue then turn an answer row into
 * numbers.
 */
#include "tests/problems/analysis/analysis_test_support.h"

#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/texout/answers.h"

void SetVariantParams(const Params& p) {
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  VariantParam7 = p.p7;
  FirstVariantNo = 1;
  VariantIndex = 1;
}

Written AnalysisTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AnalysisDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

Written AnalysisTest::Variant(int index, const Params& p, int number) {
  SetVariantParams(p);
  // Has to follow SetVariantParams, which resets the first number to 1.
  FirstVariantNo = number;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AnalysisDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

std::string AnalysisTest::CiteC(int page) {
  const bool open1 = AnswerTableOpen, open2 = AnswerTable2Open;
  // The reference is captured as written with no table open; the rollback and the restored flags
  // then leave the caller's document and state as they were.
  AnswerTableOpen = AnswerTable2Open = false;
  const std::size_t mark = TexFile.Mark();
  EndRowCiteTextbookC(page);
  std::string cite = Main().substr(mark);
  TexFile.Rollback(mark);
  AnswerTableOpen = open1, AnswerTable2Open = open2;
  return cite;
}

std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  // Text before the first "&", the variant number, is dropped; a row without "&" gives no cells.
  std::size_t at = row.find('&');
  while (at != std::string::npos) {
    const std::size_t next = row.find('&', at + 1);
    cells.push_back(row.substr(at + 1, next == std::string::npos ? next : next - at - 1));
    at = next;
  }
  return cells;
}

double CellValue(const std::string& cell) {
  std::string s;
  for (char ch : cell) {
    if (ch != ' ' && ch != '\n' && ch != '$') s += ch;
  }
  if (const std::size_t e = s.find("e^{"); e != std::string::npos) {
    s = s.substr(e + 3);
    if (!s.empty() && s[0] == '}') return 1;
  }
  char* end = nullptr;
  const double num = std::strtod(s.c_str(), &end);
  // "5/4" gives 1.25; for "$e^{2}$" parsing stops at the brace and gives 2.
  if (*end == '/') return num / std::strtod(end + 1, nullptr);
  return num;
}
