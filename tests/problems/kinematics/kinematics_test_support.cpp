#include "tests/problems/kinematics/kinematics_test_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

void SetKinVariant(const KinParams& p, int number) {
  const int values[8] = {0, p.p1, p.p2, p.p3, p.p4, p.p5, p.p6, p.p7};
  for (int k = 1; k <= 7; ++k) VariantParamTable[1][k] = static_cast<byte>(values[k]);
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  VariantParam6 = static_cast<byte>(p.p6);
  VariantParam7 = p.p7;
  VariantIndex = 1;
  FirstVariantNo = number;
}

namespace {

struct Marks {
  std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  KinWritten Since() const {
    return {TexFile.Text().substr(main), AnswersFile.Text().substr(ans),
            AnswersFile2.Text().substr(ans2)};
  }
};

}  // namespace

KinWritten KinHead(int index, int level) { return TabHead(6, index, level); }

KinWritten KinVariant(int index, const KinParams& p, int number) {
  return TabVariant(6, index, p, number);
}

KinWritten TabHead(int tab, int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = static_cast<byte>(tab);
  const Marks marks;
  CallHeadEntry(static_cast<byte>(index));
  return marks.Since();
}

KinWritten TabVariant(int tab, int index, const KinParams& p, int number) {
  SetKinVariant(p, number);
  ActiveTab = static_cast<byte>(tab);
  const Marks marks;
  CallVariantEntry(static_cast<byte>(index));
  return marks.Since();
}

std::vector<double> RowNumbers(const std::string& row) {
  std::vector<double> numbers;
  const char* p = row.c_str();
  while (*p) {
    if ((*p >= '0' && *p <= '9') || ((*p == '-' || *p == '.') && p[1] >= '0' && p[1] <= '9')) {
      char* end = nullptr;
      numbers.push_back(std::strtod(p, &end));
      p = end;
    } else if (*p == '\\') {
      while (*++p && ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z'))) {
      }
    } else {
      ++p;
    }
  }
  return numbers;
}

std::vector<PrintedLength> PrintedLengths(const std::string& text) {
  static const std::regex length(R"(((?:[A-Z]{2}=)+)(\d*)(\\sqrt\{2\})?)");
  const std::string plain = std::regex_replace(text, std::regex(R"(\$)"), "");
  std::vector<PrintedLength> lengths;
  for (std::sregex_iterator it(plain.begin(), plain.end(), length), end; it != end; ++it) {
    const std::string names = (*it)[1];
    double value = (*it)[2].length() ? std::stod((*it)[2]) : 1;
    if ((*it)[3].matched) value *= std::sqrt(2.0);
    for (std::size_t k = 0; k < names.size(); k += 3) {
      lengths.push_back({names[k], names[k + 1], value});
    }
  }
  return lengths;
}

std::vector<PictureLabel> PictureLabels(const std::string& main) {
  static const std::regex label(
      R"(\\put\((-?[0-9.]+),(-?[0-9.]+)\)\{\\scriptsize (?:\\[A-Za-z]+\{)?(\$[^$]*\$)\}?\})");
  std::vector<PictureLabel> labels;
  for (std::sregex_iterator it(main.begin(), main.end(), label), end; it != end; ++it) {
    labels.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
  }
  return labels;
}

namespace {

// About 4.5 units a character: "$B$" 4.5, "$\alpha$" 4.5, "$45^\circ$" 13.5.
double LabelWidth(const std::string& text) {
  static const std::regex command(R"(\\[A-Za-z]+)"), markup(R"([$^_{} ])");
  const std::string shown = std::regex_replace(std::regex_replace(text, command, "x"), markup, "");
  return 4.5 * static_cast<double>(std::max<std::size_t>(shown.size(), 1));
}

}  // namespace

bool LabelsOverprint(const PictureLabel& a, const PictureLabel& b) {
  constexpr double kHeight = 5;
  const double overlapX =
      std::min(a.x + LabelWidth(a.text), b.x + LabelWidth(b.text)) - std::max(a.x, b.x);
  return overlapX > 0 && std::abs(a.y - b.y) < kHeight;
}
