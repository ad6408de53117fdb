#include "tests/problems/oscillations/oscillations_test_support.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "tests/doc_checks.h"
#include "tests/shell/temp_dir.h"

namespace {

struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  OscWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

void Enter(int tab, int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = static_cast<byte>(tab);
  ProblemIndex = static_cast<byte>(index);
}

}  // namespace

OscWritten OscHead(int tab, int index, int level) {
  Enter(tab, index, level);
  const Marks marks;
  CallHeadEntry(static_cast<byte>(index));
  return marks.Since();
}

OscWritten OscVariant(int tab, int index, const VariantParams& p, int level, int number) {
  SetVariant(p, number);
  Enter(tab, index, level);
  const Marks marks;
  CallVariantEntry(static_cast<byte>(index));
  return marks.Since();
}

std::vector<double> RowCells(const std::string& row) {
  std::vector<double> cells;
  std::size_t at = row.find('&');
  while (at != std::string::npos) {
    const std::size_t next = row.find('&', at + 1);
    const std::string cell =
        row.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    char* end = nullptr;
    const double v = std::strtod(cell.c_str(), &end);
    bool number = end != cell.c_str();
    for (const char* c = end; number && *c; ++c) {
      number = std::isspace(static_cast<unsigned char>(*c)) != 0;
    }
    cells.push_back(number ? v : std::nan(""));
    at = next;
  }
  return cells;
}

double NumberAfter(const std::string& text, const std::string& key) {
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

RootPair QuadraticRoots(double a, double b, double c) {
  const double d = std::sqrt(b * b - 4 * a * c);
  // The root of larger magnitude first, the other from the product: no cancellation.
  const double big = (b + (b >= 0 ? d : -d)) / (2 * a);
  const double small = c / (a * big);
  return big < small ? RootPair{big, small} : RootPair{small, big};
}

void ExpectBuiltSetsSound(int tab, int problem) {
  TempDir dir;
  for (int level = 1; level <= 10; ++level) {
    if (!ProblemBuilt(tab, problem, level)) continue;
    for (bool named : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "tab " << tab << " problem " << problem << " level "
                                        << level << (named ? " named" : ""));
      const WholeSet set = RunWholeSet(tab, problem, level, named, dir.path());
      EXPECT_EQ(set.result.message, "");
      EXPECT_EQ(CountOf(TexFile.Text(), "\\fboxsep=8pt\\noindent\\fbox{"), 34);
      EXPECT_EQ(CountOf(TexFile.Text(), "\\begin{picture}"),
                34 + CountOf(TexFile.Text(), "\\newsavebox"));
      for (const std::string& p :
           CheckDocuments(TexFile.Text(), AnswersFile.Text(), AnswersFile2.Text())) {
        ADD_FAILURE() << p;
      }
    }
  }
}
