/*
 * Runs single heads and variants through the dispatcher and hands back just the text each run
 * added, so tests can compare it exactly. It also walks spaces of parameter tuples, whole or
 * sampled, by numbering the tuples and decoding each number, and stops at the first tuple a check
 * rejects.
 */
#include "tests/problems/algebra/discrete_test_support.h"

#include <gtest/gtest.h>

#include <numeric>
#include <regex>

#include "shell/dispatch.h"
#include "shell/state.h"
#include "shell/texout/channel.h"

DiscreteWritten DiscreteTest::Head(int index, int level) {
  Level = static_cast<byte>(level);
  ActiveTab = 4;
  // The marks must be taken before the dispatch: both channels may already hold text from earlier
  // calls, and the marks are the offsets where this call's part begins.
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  DiscreteDispatchHead(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

DiscreteWritten DiscreteTest::Variant(int index, const VariantParams& p, int number, int level) {
  SetVariant(p, number);
  Level = static_cast<byte>(level);
  ActiveTab = 4;
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark();
  DiscreteDispatchVariant(static_cast<byte>(index));
  return {Main().substr(main), Ans().substr(ans)};
}

void DiscreteTest::ExpectWorkedVariants(const std::vector<WorkedVariant>& cases) {
  for (const WorkedVariant& c : cases) {
    SCOPED_TRACE(c.what);
    const DiscreteWritten v = Variant(c.index, c.p, 1, c.level);
    EXPECT_TEXT_EQ(c.main, v.main);
    EXPECT_EQ(v.ans, c.ans);
  }
}

namespace {

VariantParams FromDigits(const int (&v)[7]) { return {v[0], v[1], v[2], v[3], v[4], v[5], v[6]}; }

std::string Describe(const VariantParams& p) {
  return "P1..P7 = " + std::to_string(p.p1) + " " + std::to_string(p.p2) + " " +
         std::to_string(p.p3) + " " + std::to_string(p.p4) + " " + std::to_string(p.p5) + " " +
         std::to_string(p.p6) + " " + std::to_string(p.p7);
}

/// Tuple number t of the space in mixed radix, P1 varying fastest.
VariantParams Tuple(const std::vector<int>& bounds, long t) {
  // Parameters without a bound stay at 1. With bounds {2, 3}, t = 3 gives P1 = 3 % 2 + 1 = 2,
  // leaves t = 1, and gives P2 = 1 % 3 + 1 = 2.
  int v[7] = {1, 1, 1, 1, 1, 1, 1};
  for (std::size_t k = 0; k < bounds.size() && k < 7; ++k) {
    v[k] = static_cast<int>(t % bounds[k]) + 1;
    t /= bounds[k];
  }
  return FromDigits(v);
}

// Empty bounds give size 1, the single tuple of all ones.
long SpaceSize(const std::vector<int>& bounds) {
  long size = 1;
  for (int b : bounds) size *= b;
  return size;
}

}  // namespace

void ForEveryParams(const std::vector<int>& bounds,
                    const std::function<std::string(const VariantParams&)>& check) {
  const long size = SpaceSize(bounds);
  for (long t = 0; t < size; ++t) {
    const VariantParams p = Tuple(bounds, t);
    const std::string failure = check(p);
    if (!failure.empty()) {
      ADD_FAILURE() << Describe(p) << ": " << failure;
      return;
    }
  }
}

void ForSampledParams(const std::vector<int>& bounds, long count,
                      const std::function<std::string(const VariantParams&)>& check) {
  // count must not be zero, as it divides the size. For size 100 and count 20 the stride starts at
  // 5, shares the factor 5 with 100, and moves on to 7.
  const long size = SpaceSize(bounds);
  // A stride prime to the size visits count distinct tuples spread over all digits.
  long stride = size / count | 1;
  while (std::gcd(stride, size) != 1) stride += 2;
  // The walk wraps modulo size, so in that example 98 is followed by 5. The bound i < size ends it
  // before any tuple repeats when count exceeds the space.
  for (long i = 0, t = 0; i < count && i < size; ++i, t = (t + stride) % size) {
    const VariantParams p = Tuple(bounds, t);
    const std::string failure = check(p);
    if (!failure.empty()) {
      ADD_FAILURE() << Describe(p) << ": " << failure;
      return;
    }
  }
}

std::vector<long> IntegersIn(const std::string& text) {
  std::vector<long> numbers;
  // A minus directly before a digit is taken as its sign, so "5-3" reads as 5 and -3.
  static const std::regex number(R"(-?\d+)");
  for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it)
    numbers.push_back(std::stol(it->str()));
  return numbers;
}
