// Problem 9 on exam tickets: each ticket's printed data and picture read as
// a problem set's page is (rod_cylinder_drawing.h), its key row re-derived
// from them. A ticket frames its picture and text otherwise, so a drawing
// moved or cut there shows here.
#include <set>
#include <string>
#include <vector>

#include "shell/texout/channel.h"
#include "tests/problems/oscillations/oscillations_test_support.h"
#include "tests/problems/oscillations/rod_cylinder_drawing.h"
#include "tests/problems/page_reading.h"
#include "tests/shell/temp_dir.h"

namespace {

class RodCylinderTicketsTest : public StateTest {};

// Every level's 32 tickets: ten levels draw every mechanism.
TEST_F(RodCylinderTicketsTest, KeysFitTheDrawnTicket) {
  TempDir dir;
  std::set<int> drawn;
  int failures = 0;
  for (int level = 1; level <= 10; ++level) {
    SCOPED_TRACE(::testing::Message() << "level " << level);
    ASSERT_TRUE(RunWholeTickets(11, 9, level, dir.path()).complete);
    const std::vector<std::string> tickets = VariantBoxes(TexFile.Text());
    const std::vector<std::vector<std::string>> rows = AnswerTableRows(AnswersFile.Text());
    ASSERT_EQ(tickets.size(), 32u);
    ASSERT_EQ(rows.size(), tickets.size());
    for (std::size_t t = 0; t < tickets.size() && failures < 6; ++t) {
      const int p1 = RodCylinderMechanismOnPage(tickets[t]);
      drawn.insert(p1);
      std::vector<double> key;
      for (const std::string& cell : rows[t]) {
        const PrintedCell printed = ReadPrintedCell(cell);
        if (printed.found) key.push_back(printed.value);
      }
      const std::string fault = RodCylinderKeyFault(p1, tickets[t], key);
      if (!fault.empty()) {
        ++failures;
        ADD_FAILURE() << "ticket " << t + 1 << ", mechanism " << p1 << ": " << fault;
      }
    }
  }
  EXPECT_EQ(drawn.size(), 10u);
}

}  // namespace
