/*
 * Checks the fixed tables of the problem tabs: captions, codes, letters, titles and parameter
 * bounds. Written-out samples pin exact contents, and loops over every tab hold the whole tables
 * to limits of length, encoding and value. A bound table is flat, seven numbers to a row, with
 * rows counted from 1 like tabs and titles. Lookups outside the catalogue behave in two ways:
 * captions, titles and counts come back empty or zero, while ParamRangeTable throws.
 */
#include "shell/catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/bounded.h"
#include "shell/error.h"
#include "shell/texout/codec.h"

namespace {

// Row 2 starts at index 7 * (2 - 1) = 7 and ends at 13. The result is a std::array, so == compares
// all seven bounds at once.
std::array<int, 7> Row(int tab, int row) {
  const BoundTable& table = ParamRangeTable(tab);
  std::array<int, 7> bounds{};
  for (int k = 0; k < 7; ++k) bounds[k] = table[7 * (row - 1) + k];
  return bounds;
}

// Gives trailing blanks by number, as a run of spaces in a literal is hard to count.
std::string Blanks(int n) { return std::string(n, ' '); }

}  // namespace

TEST(Catalogue, TabsCaptionsCodesLettersCounts) {
  struct Case {
    int tab;
    const char* caption;
    const char* code;
    const char* letter;
    int titles;
    int capacity;
  } cases[] = {
      {1, "Анализ", " A", "a", 35, 65},
      {2, "Механика материалов", " M", "m", 39, 65},
      {3, "Алгебра, геометрия", " V", "g", 23, 65},
      {4, "Дискр. матем.", "Dm", "c", 17, 65},
      {5, "Статика", "S-", "s", 37, 52},
      {6, "Кинематика", "K-", "k", 35, 65},
      {7, "Динамика", "D-", "d", 33, 65},
      {8, "Искусственный интеллект", "i-", "b", 23, 65},
      {9, "Логика и вероятность", "L-", "L", 18, 65},
      {10, "Графы", "G-", "r", 23, 65},
      {11, "Колебания", "Vb", "v", 9, 65},
  };
  // The sum cross-checks the single counts: 35 + 39 + 23 + 17 + 37 + 35 + 33 + 23 + 18 + 23 + 9 =
  // 292.
  int total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    EXPECT_EQ(TabCaption(c.tab), c.caption);
    EXPECT_EQ(TabCodeTable(c.tab), c.code);
    EXPECT_EQ(TabLetterTable(c.tab), c.letter);
    EXPECT_EQ(TitleCount(c.tab), c.titles);
    EXPECT_EQ(TitleCapacity(c.tab), c.capacity);
    total += TitleCount(c.tab);
  }
  EXPECT_EQ(total, 292);
  for (int tab : {0, 12, -1}) {
    SCOPED_TRACE(tab);
    EXPECT_EQ(TabCaption(tab), "");
    EXPECT_EQ(TitleCount(tab), 0);
    EXPECT_EQ(ProblemTitle(tab, 1), "");
  }
}

TEST(Catalogue, StoredTitlesExactly) {
  // Stored padding is part of a title: "Предел (1)" has 10 characters and 26 blanks, 36 in all, as
  // "Ряд" has with 3 and 33. Titles 19 and 27 of tab 2 differ only by two blanks. Index 0 and the
  // index after a tab's last title give an empty string.
  struct Case {
    int tab;
    int index;
    std::string want;
  } cases[] = {
      {1, 1, "Предел (1)" + Blanks(26)},
      {1, 7, "Производная функции, заданной параметрически"},  // fills its 44
      {1, 14, "Интегралы. Замена переменной и интегрирование по частям"},
      {1, 18, "Ряд" + Blanks(33)},
      {1, 22, "Интегралы двойные"},
      {1, 28, "Степенной ряд" + Blanks(30)},
      {1, 30, "Приложения определенного интеграла      (1)"},
      {1, 35, "Экзаменационные задачи"},
      {2, 1, "Расчет рамы методом перемещений" + Blanks(10)},
      {2, 19, "Кручение стержней открытого профиля"},
      {2, 27, "Кручение стержней открытого профиля" + Blanks(2)},
      {3, 8, "Собственные числа матрицы 2-го порядка"},
      {5, 37, "Система с односторонней связью"},
      {6, 2, "Декартовы координаты. Пространственная траектория"},
      {6, 10, "Сложное движение точки, плоская траектория"},
      {7, 15, "Принцип возможных перемещений   (1)"},
      {10, 13, "Центроид дерева (9, 16 или 25 вершин)"},
      {11, 9, "Свободные колебания системы с одной степенью свободы"},
      {1, 0, ""},
      {1, 36, ""},
      {11, 10, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << "/" << c.index);
    EXPECT_EQ(ProblemTitle(c.tab, c.index), c.want);
  }
}

TEST(Catalogue, EveryTitleFitsAndEncodes) {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    for (int index = 1; index <= TitleCount(tab); ++index) {
      SCOPED_TRACE(testing::Message() << tab << "/" << index);
      const std::string& title = ProblemTitle(tab, index);
      EXPECT_FALSE(title.empty());
      // Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8, so size() would
      // exceed the capacity on titles that fit.
      EXPECT_LE(CharCount(title), static_cast<std::size_t>(TitleCapacity(tab)));
      EXPECT_NO_THROW(Utf8ToCp1251(title));
    }
  }
}

TEST(Catalogue, CheckRowsAndFillerRows) {
  using R = std::array<int, 7>;
  // Rows are not limited to problems with a title: tab 1 has 35 titles but also a row 41, and such
  // filler rows are pinned as well.
  struct Case {
    int tab;
    int row;
    R want;
  } cases[] = {
      {1, 1, {5, 6, 3, 3, 5, 33, 32}},
      {2, 1, {3, 8, 3, 5, 5, 5, 8}},
      {4, 1, {16, 16, 16, 16, 16, 16, 16}},
      {6, 1, {23, 10, 4, 10, 56, 15, 15}},
      {9, 1, {32, 1, 1, 1, 1, 1, 1}},
      {2, 26, {8, 8, 2, 2, 2, 3, 5}},
      {5, 32, {4, 127, 5, 3, 5, 5, 4}},
      {7, 30, {126, 2, 2, 2, 10, 2, 5}},
      {8, 14, {7, 7, 3, 3, 8, 253, 253}},
      {10, 23, {10, 5, 5, 5, 5, 3, 3}},
      {11, 9, {10, 3, 3, 3, 12, 32, 2}},
      // Rows past a tab's last problem.
      {1, 40, {9, 9, 9, 5, 5, 5, 5}},
      {1, 41, {1, 1, 1, 1, 1, 1, 1}},
      {2, 40, {1, 1, 1, 1, 1, 1, 1}},
      {3, 31, {1, 1, 1, 1, 1, 33, 32}},
      {3, 34, {3, 3, 3, 3, 3, 3, 3}},
      {3, 35, {1, 1, 1, 1, 1, 1, 1}},
      {8, 32, {3, 3, 3, 3, 3, 3, 3}},
      {11, 10, {1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << "/" << c.row);
    EXPECT_EQ(Row(c.tab, c.row), c.want);
  }
}

// One generator serving two tabs draws its parameters from equal rows.
TEST(Catalogue, SharedProblemsHaveEqualRows) {
  // Changing one row of a pair means changing the other. A pair may lie within one tab, and rows
  // 34 and 41 of tab 7 lie past its 33 titles.
  struct Case {
    int tab_a, row_a, tab_b, row_b;
  } cases[] = {
      {9, 13, 11, 8}, {9, 14, 2, 35}, {9, 15, 7, 20}, {9, 16, 2, 7},  {9, 17, 7, 12},
      {2, 8, 2, 24},  {2, 15, 2, 20}, {7, 34, 7, 24}, {7, 41, 7, 23}, {1, 18, 1, 19},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.tab_a << "/" << c.row_a << " " << c.tab_b << "/" << c.row_b);
    EXPECT_EQ(Row(c.tab_a, c.row_a), Row(c.tab_b, c.row_b));
  }
}

TEST(Catalogue, EveryBoundInRange) {
  for (int tab = 1; tab <= kTabCount; ++tab) {
    const BoundTable& table = ParamRangeTable(tab);
    for (std::size_t i = 0; i < table.size(); ++i) {
      // Turns the flat index back into row and place, both from 1: i = 8 gives row 8 / 7 + 1 = 2
      // and place 8 % 7 + 1 = 2.
      SCOPED_TRACE(testing::Message() << tab << " row " << i / 7 + 1 << " place " << i % 7 + 1);
      EXPECT_GE(table[i], 1);
      EXPECT_LE(table[i], 253);
    }
  }
  EXPECT_THROW(ParamRangeTable(0), RunError);
  EXPECT_THROW(ParamRangeTable(12), RunError);
}
