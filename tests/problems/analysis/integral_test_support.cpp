#include "tests/problems/analysis/integral_test_support.h"

#include <cmath>

#include "shell/dispatch.h"
#include "shell/state.h"

void SetIntegralParams(const IntegralParams& p) {
  VariantParam1 = static_cast<byte>(p.p1);
  VariantParam2 = static_cast<byte>(p.p2);
  VariantParam3 = static_cast<byte>(p.p3);
  VariantParam4 = static_cast<byte>(p.p4);
  VariantParam5 = static_cast<byte>(p.p5);
  FirstVariantNo = 1;
  VariantIndex = 1;
}

Written IntegralTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AnalysisDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

Written IntegralTest::Variant(int index, const IntegralParams& p) {
  SetIntegralParams(p);
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  AnalysisDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

double DerivativeMismatch(const std::function<double(double)>& antiderivative,
                          const std::function<double(double)>& integrand, double x) {
  const double h = 1e-5 * (1 + std::fabs(x));
  const double slope = (antiderivative(x + h) - antiderivative(x - h)) / (2 * h);
  const double f = integrand(x);
  return std::fabs(slope - f) / (1 + std::fabs(f));
}

std::string AnswerCell(const std::string& ans, int j) {
  const std::string key = std::to_string(j) + "&";
  for (std::size_t at = ans.find(key); at != std::string::npos; at = ans.find(key, at + 1)) {
    if (at != 0 && ans[at - 1] != '\n' && ans[at - 1] != '\\') continue;
    const std::size_t start = at + key.size();
    return ans.substr(start, ans.find("\\\\", start) - start);
  }
  return "";
}
