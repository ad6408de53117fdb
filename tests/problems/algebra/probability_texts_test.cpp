// Problem 8 of the "Логика и вероятность" tab: the twelve texts, their
// numbers, and no answers at all.
#include <string>

#include "shell/state.h"
#include "tests/problems/algebra/logicprob_test_support.h"

namespace {

using namespace logic_test;

class ProbabilityTextsTest : public LogicTest {};

TEST_F(ProbabilityTextsTest, TextsAndTheirNumbers) {
  struct Case {
    VariantParams p;
    std::string text;  // the whole text, or its start when `whole` is false
    bool whole;
  } const cases[] = {
      {{12, 1, 1, 1},
       "Из 100 аккумуляторов за год хранения 10 выходит из строя. Наудачу выбирают 9 "
       "аккумуляторов. Определить вероятность того, что среди них два исправных.\n",
       true},
      {{12, 4, 3, 4}, "Из 300 аккумуляторов за год хранения 39 выходит из строя. Наудачу выбирают 12 ",
       false},
      {{4, 4, 4, 4},
       "Семь тетрадей случайно раскладывают по шести ящикам. Какова вероятность того, что ровно "
       "один ящик останется пустым?",
       true},
      // Six books would not hold the seven volumes: eight instead.
      {{7, 1}, "На полке в случайном порядке расставлено 8 книг, среди которых семитомное ", false},
      {{7, 2}, "На полке в случайном порядке расставлено 11 книг", false},
      {{7, 4}, "На полке в случайном порядке расставлена 21 книга, среди", false},
      // A side of 2 cm would not hold the 3 cm circle: 3 cm instead.
      {{10, 1, 1, 1},
       "В прямоугольник $3\\cdot3$~см$^2$ помещен круг радиуса 1.5 см. Какова вероятность того, "
       "что точка, случайным образом поставленная в прямоугольник, окажется внутри круга?\n",
       true},
      {{10, 1, 2, 4}, "В прямоугольник $3\\cdot6$~см$^2$", false},
      // Seven balls never part evenly, which would make the event certain.
      {{3}, "Восемь шаров случайным образом раскладывают по двум ящикам.", false},
      {{10, 1, 4, 2}, "В прямоугольник $5\\cdot4$~см$^2$", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LogicWritten v = Variant(8, c.p);
    if (c.whole) {
      EXPECT_EQ(v.main, c.text);
    } else {
      EXPECT_EQ(v.main.rfind(c.text, 0), 0u) << v.main;
    }
    EXPECT_EQ(v.ans, "");
  }
}

// Every text is written, once and alone; the texts without numbers end no
// line; the answer files stay untouched; other numbers write nothing.
TEST_F(ProbabilityTextsTest, EveryTextAndNoAnswers) {
  const LogicWritten head = Head(8);
  EXPECT_EQ(head.main + head.ans, "");
  EXPECT_EQ(VariantBoxWidth, 360);
  EXPECT_FALSE(AnswerTableOpen);
  std::string seen;
  for (int text = 1; text <= 12; ++text) {
    SCOPED_TRACE(text);
    const LogicWritten v = Variant(8, {text, 4, 4, 4});
    EXPECT_GT(v.main.size(), 80u);
    EXPECT_EQ(seen.find(v.main), std::string::npos);
    EXPECT_EQ(v.main.back() == '\n', text == 7 || text == 10 || text == 12);
    EXPECT_EQ(v.ans, "");
    seen += v.main;
  }
  for (int text : {0, 13, 33}) EXPECT_EQ(Variant(8, {text}).main, "");
  EXPECT_EQ(Ans2(), "");
}

}  // namespace
