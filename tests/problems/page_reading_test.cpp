#include "tests/problems/page_reading.h"

#include <gtest/gtest.h>

namespace {

// The key's head ends at its first rule, however the head row closes.
TEST(PageReadingTest, AnswerTableRowsAfterEveryFormOfHead) {
  const char* const heads[] = {"\\No & a & b\\\\\\hline", "\\No & a & b\\\\ \\hline",
                               "\\No & a & b\\\\[7pt] \\hline", "\\No & a & b\\\\[7pt]\\hline"};
  for (const char* head : heads) {
    SCOPED_TRACE(head);
    const std::string ans = std::string("\\begin{tabular}{|l|l|l|}\\hline ") + head +
                            "\n1 & 2 & 3\\\\\n2 & 4 & 5\\\\\\hline\\end{tabular}";
    EXPECT_EQ(AnswerTableRows(ans),
              (std::vector<std::vector<std::string>>{{" 2 ", " 3"}, {" 4 ", " 5"}}));
  }
}

}  // namespace
