#include "shell/textbooks.h"

#include "shell/error.h"
#include "shell/texout/codec.h"
#include "tests/shell/raw_files.h"
#include "tests/shell/temp_dir.h"

namespace {

TEST(TextbooksTest, ParsesThreeLinesAsTyped) {
  struct Case {
    const char* text;
    Textbooks books;
  };
  const Case cases[] = {
      {"", {}},
      {"Мещерский И.В. Сборник задач.\nДинамика.\nДемидович Б.П. Задачи.\n",
       {"Мещерский И.В. Сборник задач.", "Динамика.", "Демидович Б.П. Задачи."}},
      // A blank line names no book; a missing line neither.
      {"Механика.\n  \n", {"Механика.", "", ""}},
      {"\n\nМатематика.", {"", "", "Математика."}},
      // What TeX would read as commands prints as typed.
      {"100% {x} & y_1 #2", {"100\\% \\{x\\} \\& y\\_1 \\#2", "", ""}},
      // Blank lines after the three are no book.
      {"a\nb\nc\n\n \n", {"a", "b", "c"}},
      // A page after the last "|", its final dot dropped; a bar with no book
      // before it names no book.
      {"Тарг С.М. | 45.\nA|B | 12-14\n | 7", {"Тарг С.М.", "A|B", "", "45", "12-14", ""}},
      {"Книга |\n", {"Книга", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Textbooks t = ParseTextbooks(c.text, "lit.txt");
    EXPECT_EQ(t.a, c.books.a);
    EXPECT_EQ(t.b, c.books.b);
    EXPECT_EQ(t.c, c.books.c);
    EXPECT_EQ(t.pageA, c.books.pageA);
    EXPECT_EQ(t.pageB, c.books.pageB);
    EXPECT_EQ(t.pageC, c.books.pageC);
  }
}

TEST(TextbooksTest, RefusesWhatItCannotPrintNamingTheLine) {
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"a\nb\nc\nd", "lit.txt:4: "},
      {"a\n" + std::string(kMaxTextbookChars + 1, 'x'), "lit.txt:2: "},
      {"\n\nÜbungen", "lit.txt:3: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    try {
      ParseTextbooks(c.text, "lit.txt");
      ADD_FAILURE() << "accepted";
    } catch (const RunError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
  std::string longest;  // as many characters as allowed, each of two bytes
  for (std::size_t i = 0; i < kMaxTextbookChars; ++i) longest += "я";
  EXPECT_NO_THROW(ParseTextbooks(longest, "lit.txt"));
}

TEST(TextbooksTest, StartFolderFirstThenConfiguration) {
  TempDir start, config;
  EXPECT_EQ(ReadTextbooks(start.path(), config.path()).a, "");
  EXPECT_EQ(ReadTextbooks(start.path(), {}).a, "");

  // The configuration's file, written in Windows-1251 as a Windows editor does.
  PutBytes(config.path() / "lit.txt", Utf8ToCp1251("Из настроек.\r\n"));
  EXPECT_EQ(ReadTextbooks(start.path(), config.path()).a, "Из настроек.");
  EXPECT_EQ(ReadTextbooks(start.path(), {}).a, "");

  PutBytes(start.path() / "lit.txt", "\n\nИз папки.\n");
  const Textbooks own = ReadTextbooks(start.path(), config.path());
  EXPECT_EQ(own.a, "");
  EXPECT_EQ(own.c, "Из папки.");

  // Something there that is no file refuses the run rather than drop the books.
  std::filesystem::remove(start.path() / "lit.txt");
  std::filesystem::create_directory(start.path() / "lit.txt");
  EXPECT_THROW(ReadTextbooks(start.path(), config.path()), RunError);
}

}  // namespace
