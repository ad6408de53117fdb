/*
 * Checks how a set file is drawn, read back and refused; the file gives 34 variants their seven
 * parameters. The fixture picks problem, set and level through global state and passes LoadSetFile
 * a folder, a seeded generator and a table of upper bounds. LoadSetFile draws the file when it is
 * absent and otherwise reads it, and the tests look at the file, the global VariantParamTable or
 * the error thrown. Since an existing file is reused, a test that wants a new draw must remove it
 * first.
 */
#include "shell/setfile.h"

#include <fstream>

#include "shell/texout/codec.h"
#include "tests/shell/temp_dir.h"
#include "tests/test_support.h"

namespace {

class SetFileTest : public StateTest {
 protected:
  void SetUp() override {
    // Goes first, so that the base's set-up cannot overwrite the values assigned below.
    StateTest::SetUp();
    // Rows other than problem 5's allow only the value 1, so a lookup in a wrong row shows up as
    // parameters that never leave 1.
    bounds_.fill(1);
    // Problem 5 of tab 1 with bounds 5, 6, 3, 3, 5, 33, 32.
    const int row[7] = {5, 6, 3, 3, 5, 33, 32};
    // The table is flat with seven bounds per problem: problem 5 starts at 7 * 4 = 28 and fills
    // elements 28..34.
    for (int k = 0; k < 7; ++k) bounds_[7 * 4 + k] = static_cast<byte>(row[k]);
    ActiveTab = 1;
    ProblemIndex = 5;
    SetNumber = 12;
    Level = 10;
  }
  // Each call makes a new generator, so the same seed repeats its sequence. The context points at
  // bounds_ and must not outlive the fixture.
  SetFileContext Context(unsigned seed = 1) { return {dir_.path(), SeededRandom(seed), &bounds_, {}}; }
  // Built from tab 1, problem 5 and set 12 of SetUp; change them together.
  std::filesystem::path SetPath() const { return dir_.path() / "dat1/5/12.txt"; }

  TempDir dir_;
  BoundTable bounds_;
};

std::string ValidLines(int firstValue = 1) {
  std::string text = "\n2\n";
  for (int k = 1; k <= 7; ++k) {
    text += "i" + std::to_string(k);
    for (int v = 0; v < 34; ++v) text += "   " + std::to_string(firstValue);
    text += "\n";
  }
  return text;
}

TEST_F(SetFileTest, DrawsTheThirteenLineFileOnceAndReusesIt) {
  LoadSetFile(Context(7));
  EXPECT_EQ(SetFileName, SetPath().string());
  const std::string text = ReadTextFile(SetPath()).value();
  std::vector<std::string> lines;
  // Collects only text closed by a line end, so the count of 13 also proves that the last line is
  // ended.
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "2");
  for (int k = 1; k <= 7; ++k) {
    // The two characters of the prefix and 34 columns of four make 138.
    EXPECT_EQ(lines[k + 1].size(), 2u + 34 * 4) << lines[k + 1];
    EXPECT_EQ(lines[k + 1].substr(0, 2), "i" + std::to_string(k));
  }
  EXPECT_EQ(lines[9].substr(0, 10), "**   1   2");
  EXPECT_EQ(lines[9].size(), 2u + 34 * 4);
  EXPECT_EQ(lines[10].substr(0, 16), "File 5.txt (12) ");
  EXPECT_EQ(lines[10].substr(lines[10].size() - 6), ", u=10");
  EXPECT_EQ(lines[11], "5*6*3*3*5*33*32");
  EXPECT_EQ(lines[12], "");
  // On disk: Windows line ends.
  std::ifstream raw(SetPath(), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes.substr(0, 5), "\r\n2\r\n");

  // A second load with another generator reads the same file back.
  const auto first = VariantParamTable;
  LoadSetFile(Context(99));
  for (int v = 1; v <= 34; ++v) {
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(VariantParamTable[v][k], first[v][k]);
  }
  // Deleting the file draws a new set.
  std::filesystem::remove(SetPath());
  LoadSetFile(Context(99));
  int differing = 0;
  // Parameter 6 has the widest range, 1..33, so two independent draws agreeing in all 34 variants
  // is practically impossible.
  for (int v = 1; v <= 34; ++v) differing += VariantParamTable[v][6] != first[v][6];
  EXPECT_GT(differing, 0);
}

TEST_F(SetFileTest, ParametersCoverOneToTheirBound) {
  const int row[7] = {5, 6, 3, 3, 5, 33, 32};
  std::array<std::array<int, 34>, 7> seen{};
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Without this the first file would be read back for each later seed, and the counts would
    // repeat one draw 30 times.
    std::filesystem::remove(SetPath());
    LoadSetFile(Context(seed));
    for (int v = 1; v <= 34; ++v) {
      for (int k = 0; k < 7; ++k) {
        const int p = VariantParamTable[v][k + 1];
        // Fatal checks, because p - 1 is used as an index right after them.
        ASSERT_GE(p, 1);
        ASSERT_LE(p, row[k]);
        ++seen[k][p - 1];
      }
    }
  }
  // 1020 draws per parameter: every value of 1..bound comes up, none far off its share.
  for (int k = 0; k < 7; ++k) {
    for (int p = 1; p <= row[k]; ++p) {
      // With bound 5 the share is 204, so counts from 103 to 326 pass; with bound 33 it is about
      // 30.9, so 16 to 49 pass.
      const double share = 1020.0 / row[k];
      EXPECT_GT(seen[k][p - 1], share * 0.5) << "parameter " << k + 1 << " value " << p;
      EXPECT_LT(seen[k][p - 1], share * 1.6) << "parameter " << k + 1 << " value " << p;
    }
  }
}

TEST_F(SetFileTest, SelectVariantParamsCopiesTheRecord) {
  // A different value per column, so a mixed-up parameter cannot go unnoticed.
  for (int k = 1; k <= 7; ++k) VariantParamTable[3][k] = static_cast<byte>(10 * k);
  SelectVariantParams(3);
  EXPECT_EQ(VariantParam1, 10);
  EXPECT_EQ(VariantParam6, 60);
  EXPECT_EQ(VariantParam7, 70);
}

TEST_F(SetFileTest, ReadsWindowsAndUnixLineEnds) {
  std::filesystem::create_directories(SetPath().parent_path());
  for (const char* end : {"\n", "\r\n"}) {
    SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
    std::string text = ValidLines(2);
    std::string bytes;
    for (char c : text) bytes += c == '\n' ? std::string(end) : std::string(1, c);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(SetPath(), std::ios::binary) << bytes << "**\r\nanything\r\n";
    LoadSetFile(Context());
    EXPECT_EQ(VariantParamTable[34][7], 2);
    EXPECT_EQ(VariantParamTable[1][1], 2);
  }
}

TEST_F(SetFileTest, ABadFileRefusesWithNameAndLineAndStaysAsItIs) {
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // after "<path>:"
  } cases[] = {
      {"short", "\n2\ni1 1 1\n", "3: ожидается 34 числа, найдено 2"},
      {"missing lines", ValidLines().substr(0, ValidLines().find("i5")),
       "7: нет строки параметра 5"},
      {"wrong prefix", "\n2\nx1" + ValidLines().substr(5), "3: строка должна начинаться с i1"},
      {"text",
       [] {
         std::string t = ValidLines();
         t.replace(t.find("i4") + 5, 1, "x");
         return t;
       }(),
       "6: не число «x» (вариант 1)"},
      // A damaged file's bytes are named by their code, never quoted raw.
      {"a NUL in a number",
       [] {
         std::string t = ValidLines();
         t.insert(t.find("i2") + 6, std::string(1, '\0'));
         return t;
       }(),
       "4: недопустимый знак с кодом 0"},
      {"an ESC sequence",
       [] {
         std::string t = ValidLines();
         t.insert(t.find("i6") + 6, "\x1b[2J");
         return t;
       }(),
       "8: недопустимый знак с кодом 27"},
      {"a lone CR",
       ValidLines().substr(0, ValidLines().find("i2") - 1) + "\r" +
           ValidLines().substr(ValidLines().find("i2")),
       "3: знак CR без LF (строки разделены одним CR)"},
      {"above bound",
       [] {
         std::string t = ValidLines();
         // Parameter 3 has the bound 3, so 4 is the smallest value refused.
         t.replace(t.find("i3") + 5, 1, "4");
         return t;
       }(),
       "5: число 4 вне 1..3 (вариант 1)"},
      {"zero",
       [] {
         std::string t = ValidLines();
         t.replace(t.find("i7") + 5, 1, "0");
         return t;
       }(),
       "9: число 0 вне 1..32 (вариант 1)"},
  };
  std::filesystem::create_directories(SetPath().parent_path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(SetPath(), std::ios::binary) << c.text;
    try {
      LoadSetFile(Context());
      // Does not end the test, so the file's bytes are still compared below.
      ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()), SetPath().string() + ":" + c.message);
    }
    std::ifstream in(SetPath(), std::ios::binary);
    // A refused file must not be replaced by a new draw: it may hold a set already in use.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), c.text);
  }
}

// The name is cut to four characters first and cleaned afterwards: "../etc" becomes "../e" and
// then "e", where the other order would give "etc". When nothing is left, as with "....", "_"
// stands in. Characters are counted, not UTF-8 bytes, as "ИВТ-" shows.
TEST_F(SetFileTest, SetTextOfNamedGroupsStaysInsideTheFolder) {
  struct Case {
    const char* group;
    const char* text;
  } cases[] = {
      {"ИВТ-21", "ИВТ-"}, {"../etc", "e"}, {"a/b\\c", "ab"}, {"....", "_"}, {"x\ty", "xy"},
  };
  NamedAssignmentsMode = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    GroupName = c.group;
    EXPECT_EQ(SetFileText(), c.text);
  }
  NamedAssignmentsMode = false;
  // Without named groups the number gives the text, cut to four characters as well.
  SetNumber = 10000;
  EXPECT_EQ(SetFileText(), "1000");  // shares the file of set 1000
}

}  // namespace
