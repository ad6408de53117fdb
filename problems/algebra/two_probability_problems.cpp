// Two probability problems per variant ("Логика и вероятность" tab, problem 9).
#include "problems/algebra/two_probability_problems.h"

#include <map>
#include <string_view>

#include "figures/fighelpers.h"
#include "shell/error.h"
#include "shell/numeric.h"
#include "shell/state.h"
#include "shell/texout/answers.h"
#include "shell/texout/fractions.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"

namespace {

// Entries 2..76: the number words, then the anagram words in groups of
// equal letter counts and repeats.
const std::string kWords[77] = {
    "", "", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять", "десять",
    "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать",
    "семнадцать", "восемнадцать", "девятнадцать", "двадцать",
    // 21..30
    "каша", "паша", "саша", "крик", "дата", "чаща", "кара", "алло", "араб", "фаза",
    // 31..40
    "озеро", "холод", "мороз", "сосна", "шапка", "ветер", "наука", "скала", "саван", "покой",
    // 41..46
    "корова", "бумага", "голова", "дерево", "собака", "одеяло",
    // 47..52
    "кубики", "анилин", "краска", "артрит", "геолог", "зигзаг",
    // 53..58
    "витамин", "охотник", "кенгуру", "телефон", "картина", "горошек",
    // 59..64
    "молоток", "порошок", "полотно", "толокно", "носорог", "хоровод",
    // 65..70
    "бабочка", "портрет", "пингвин", "гонорар", "трактор", "бабушка",
    // 71..76
    "баобаб", "минимум", "антенна", "арриарс", "барабан", "аксакал",
};

// The limit is tighter than that of the word table, so that a count above 20 stops the run and
// does not print an anagram word as a number. A count of 1 is refused too, which is why the ball
// counts are parameters plus 1.
const std::string& W(int k) {
  if (k < 2 || k > 20) throw RunError("Нет числительного для " + std::to_string(k));
  return ProbabilityWordTable(k);
}

// The noun after a count k >= 2 with "черных" before it.
std::string Balls(int k) { return CountForm(k, "шаров", "шара", "шаров"); }

// The answer row's decimal cell: the probability in w:d and "&".
void WriteDecimalAns(double p, int w, int d) { TexWriteAns(Str(p, w, d) + "&"); }

// A probability num/den as a decimal cell and a reduced-fraction cell.
void WriteRatioAns(int num, int den, int w, int d) {
  // The cast comes before the division, as int by int would give 0 for a proper fraction. The two
  // calls fill the two cells a problem has in the answer row; the "&" after the second is left to
  // the caller.
  WriteDecimalAns(static_cast<double>(num) / den, w, d);
  WriteSlashFractionAns(num, den);
}

// n guests take galoshes in the dark; the question follows.
void WriteGaloshes(int n, const char* question) {
  TexWrite(" Уходя из квартиры, " + W(n) +
           " гостей, имеющих одинаковые номера обуви, надевают в темноте калоши. "
           " Гости могут отличить левую калошу от правой, но не могут отличить свои калоши от "
           "чужих. " +
           question);
}

// Kinds 4 and 5 seat 4 + VariantParam2 people, five from ten on.
int SeatedPeople() {
  // VariantParam2 = 5 seats nine people, while 6 would give ten and seats five.
  const int n = VariantParam2 + 4;
  return n >= 10 ? 5 : n;
}

// VariantParam1 picks the kind. c and B are the white and black balls of the first or only urn, C
// and D those of the second. The examples below use c = 2, B = 3, C = 4, D = 5.
void WriteProblem1() {
  const int c = VariantParam2 + 1, B = VariantParam3 + 1, C = VariantParam4 + 1,
            D = VariantParam5 + 1;
  // These texts are built before the switch, so W checks the four counts for every kind:
  // VariantParam2..5 have to be in 1..19 even where the kind does not use them.
  const std::string one = " В урне " + W(c) + " белых и " + W(B) + " черных " + Balls(B) + ". ";
  const std::string twoUrns = " белых и " + W(B) + " черных " + Balls(B) + ";" + " во второй " + W(C) +
                              " белых и " + W(D) + " черных. ";
  const std::string putBack =
      " Из урны вынимается  шар, отмечается его цвет и шар возвращается в урну. После этого "
      "берется еще один шар. ";
  const std::string side = "  человек.  Найти вероятность того, что два фиксированных лица "
                           "окажутся рядом. ";
  TexWrite("{\\bf 1.} ");
  switch (VariantParam1) {
    case 1:
      TexWrite(" Имеются две урны: в первой " + W(c) + twoUrns +
               " Из каждой урны вынимается по шару. Найти вероятность, что оба шара будут "
               "белыми. ");
      // The urns are independent, so the chances multiply: 2/5 * 4/9 = 8/45.
      WriteRatioAns(c * C, (c + B) * (C + D), 7, 4);
      break;
    case 2:
      TexWrite(" В одной урне " + W(c) + " белых и " + W(B) + " черных " + Balls(B) + ";" + " в другой " +
               W(C) + " белых и " + W(D) + " черных. " +
               " Из каждой урны вынимается по шару. Найти вероятность, что оба шара будут "
               "черные. ");
      WriteRatioAns(B * D, (c + B) * (C + D), 7, 4);
      break;
    case 3: {
      // e is the number of draws and g the number of balls. g may not be below e, or the numbers
      // could not all differ, and W limits g to 20.
      const int e = VariantParam2 + 4, g = e + VariantParam6;
      TexWrite(" В  урне " + W(g));
      TexTextNum2Ln("  шаров, помеченных номерами 1, 2, ...", ". Из урны ",
                    " раз  вынимается по шару, номер записывается и шар кладется обратно в "
                    "урну.  Найти вероятность того, что все записанные номера будут различны. ",
                    g, e);
      // The ordered choices without repeats over the g^e possible records: VariantParam2 =
      // VariantParam6 = 1 gives e = 5, g = 6 and 720/7776 = 0.092593. Only the decimal is written,
      // and the fraction cell stays empty.
      WriteDecimalAns(Arrangements(static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(e)) /
                          PowerReal(g, e),
                      9, 6);
      break;
    }
    // Two given people side by side: at a round table of n the neighbour of
    // one is the other with probability 2/(n - 1), on a bench 2/n.
    case 4: {
      const int n = SeatedPeople();
      TexWrite(" За круглым столом случайным образом рассаживаются " + W(n) + side);
      WriteRatioAns(2, n - 1, 9, 6);
      break;
    }
    case 5: {
      const int n = SeatedPeople();
      TexWrite(" На скамейку случайным образом рассаживаются " + W(n) + side);
      // Of the n(n - 1)/2 pairs of seats n - 1 are adjacent; for n = 5 that is 4 of 10, or 2/5.
      WriteRatioAns(2, n, 9, 6);
      break;
    }
    case 6:
      TexWrite(one +
               " Из урны вынимаются два шара. Найти вероятность, что оба шара будут черные. ");
      // The first ball is not put back, so both factors drop by one: 3 * 2 / (5 * 4) = 3/10.
      WriteRatioAns(B * (B - 1), (c + B) * (c + B - 1), 7, 4);
      break;
    case 7:
      TexWrite(one + putBack + " Найти вероятность, что оба шара будут белыми. ");
      // The ball goes back, so the second draw repeats the first: 4/25.
      WriteRatioAns(c * c, (c + B) * (c + B), 7, 4);
      break;
    case 8:
      TexWrite(one +
               " Из урны вынимаются сразу два шара. Найти вероятность, что оба шара будут "
               "разных цветов. ");
      // The 2 counts white then black and black then white; drawing both at once equals drawing
      // without return: 12/20 = 3/5.
      WriteRatioAns(2 * c * B, (c + B) * (c + B - 1), 7, 4);
      break;
    case 9:
      TexWrite(one + putBack + " Найти вероятность, что оба шара будут разных цветов. ");
      // The same two orders, but with return, so the denominator is a square: 12/25.
      WriteRatioAns(2 * c * B, (c + B) * (c + B), 7, 4);
      break;
    case 10: {
      const int n = VariantParam2 + 4;
      WriteGaloshes(n, " Найти вероятность, что каждый гость наденет свои калоши. ");
      // Left and right galoshes are each handed out in n! ways and one way suits everybody: n = 5
      // gives 1/(5!)^2. The closed form takes the decimal's cell, and the "&" in it leaves the
      // fraction cell empty.
      TexTextNumAns("$1/(", "!)^2$ & ", n);
      break;
    }
    case 11:
      TexWrite(one +
               " Из урны в случайном порядке, один за другим,  вынимаются все шары. "
               " Найти вероятность, что второй вынутый шар будет белым. ");
      // Each ball is equally likely to come second, so the first draw does not matter: 2/5.
      WriteRatioAns(c, c + B, 7, 4);
      break;
    case 12:
      TexWrite(" Имеются две урны: в первой " + W(c) + twoUrns +
               " Из каждой урны вынимается по шару. Найти вероятность, что шары будут разных "
               "цветов. ");
      // White from the first urn with black from the second, or the reverse: (2 * 5 + 3 * 4) / 45
      // = 22/45.
      WriteRatioAns(c * D + B * C, (c + B) * (C + D), 7, 4);
      break;
    case 13: {
      // n stays in 7..10: c of 2..5 gives 7..10, and a larger c gives 8.
      const int n = (c > 5 ? 3 : c) + 5;
      TexWrite(" Из урны, содержащей " + W(n) +
               " пронумерованных шаров,  вынимаются все шары. Найти вероятность того,  что "
               "шары будут выниматься по порядку 1, 2, ... . ");
      // One order out of n! is right; n = 8 gives 1/40320 = 0.0000248. The second cell shows 1/n!
      // unexpanded.
      WriteDecimalAns(1.0 / Factorial(static_cast<std::uint8_t>(n)), 9, 7);
      TexTextNumAns("$1/", "!$ ", n);
      break;
    }
    case 14:
      TexWrite(" Из урны, содержащей " + W(c) + " белых и " + W(B) + " черных " + Balls(B) + ", " +
               " вынимаются все шары, кроме одного. Найти вероятность того,  что этот шар "
               "будет белым. ");
      // The ball left over is equally likely to be any of them, so this is the share of white
      // balls.
      WriteRatioAns(c, c + B, 7, 4);
      break;
    default:
      throw RunError("Нет задачи 1 вида " + std::to_string(VariantParam1));
  }
  // Ends the second cell of problem 1, which the kinds above leave open, so that problem 2 starts
  // in its own cell.
  TexWriteAns("&");
}

// The genitive of a letter count 4..7, as in "Из пяти букв".
const char* LetterCountWord(int letters) {
  // The default also takes counts outside 4..7, so a longer or shorter word in the table would
  // need its own case.
  switch (letters) {
    case 4: return "четырех";
    case 5: return "пяти";
    case 6: return "шести";
    default: return "семи";
  }
}

// The number of letters of a word and the product of the factorials of the
// letters' repeats: the arrangements of the letters that read the word.
struct LetterCounts {
  int letters = 0;
  int repeats = 1;
};

// Multiplying by the running count of each letter builds the factorials as it goes. "баобаб"
// multiplies 1, 1, 1, 2, 2, 3, which gives 12 = 3! * 2!, with 6 letters.
LetterCounts CountLetters(std::string_view word) {
  std::map<std::string_view, int> seen;
  LetterCounts counts;
  for (std::size_t i = 0; i < word.size();) {
    // A letter is a lead byte and the UTF-8 continuation bytes (10xxxxxx) after it; counting bytes
    // would double the Cyrillic letters.
    std::size_t end = i + 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    // The keys are views into the word, so its text has to stay in place while the map is used.
    const int times = ++seen[word.substr(i, end - i)];
    counts.repeats *= times;
    ++counts.letters;
    i = end;
  }
  return counts;
}

void WriteAnagram(int s) {
  // The word's group by VariantParam3; the letter count and the repeats are
  // taken from the word itself ("баобаб" has six letters in the group of seven).
  static const int kFirstEntry[11] = {0, 30, 40, 52, 58, 64, 46, 70, 20, 20, 20};
  // Groups 1 and 8..10 have ten words and are indexed by VariantParam2, the others have six and
  // are indexed by s. To stay within a group these have to be in 1..10 and 1..6. VariantParam3 = 7
  // with s = 1 reads entry 71, "баобаб".
  const bool byParam2 = VariantParam3 == 1 || VariantParam3 >= 8;
  const std::string& word = ProbabilityWordTable(kFirstEntry[VariantParam3] +
                                                 (byParam2 ? VariantParam2 : s));
  const LetterCounts counts = CountLetters(word);
  TexWrite(std::string(" Из ") + LetterCountWord(counts.letters) +
           "  букв разрезной азбуки составлено слово {\\it <<" + word + ">>}. " +
           "  Ребенок, не умеющий читать, рассыпал эти буквы, а затем сложил в произвольном "
           "порядке. " +
           "  Найти вероятность того, что опять получится слово {\\it <<" + word + ">>}. ");
  // Swapping equal letters leaves the word unchanged, so the favourable orders are the product of
  // the repeats: "мороз" gives 2/120 = 1/60, "баобаб" 12/720, also 1/60.
  WriteRatioAns(counts.repeats, Factorial(static_cast<std::uint8_t>(counts.letters)), 9, 6);
}

// VariantParam5 picks the kind here, though problem 1 also uses it for a ball count. The digits d
// affect only the anagram and the exam kinds.
void WriteProblem2(const BinaryDigits& d) {
  TexWrite("\\par {\\bf 2.} ");
  switch (VariantParam5) {
    case 1:
      WriteAnagram(VariantParam6 + d[6] + d[7]);
      break;
    case 2: {
      const int n = VariantParam2 + 4;
      WriteGaloshes(n,
                    " Найти вероятность, что каждый гость наденет калоши из одной пары (может "
                    "быть и чужие). ");
      // Whatever left galoshes are taken, one of the n! ways to take the right ones matches them:
      // n = 5 gives 1/5!.
      TexTextNumAns("$1/", "!$ & ", n);
      break;
    }
    case 3: {
      // VariantParam5 is 3 in this case, so U is 7. R is moved from 7 to 8 so that the two packs
      // never hold the same number of questions.
      const int Q = VariantParam2 + 4, S = VariantParam4 + 4, U = VariantParam5 + 4;
      const int R = VariantParam3 + 4 == U ? U + 1 : VariantParam3 + 4;
      TexWrite(" На экзаменационном столе две пачки билетов. В одной пачке " + W(Q) +
               " задач и " + W(R) + " вопросов, " + " в другой --- " + W(S) + " задач и " +
               W(U) + " вопросов. " +
               " Из каждой пачки студент тянет по одному билету. Найти вероятность, что он "
               "вытянет один вопрос и одну задачу. ");
      // A problem from the first pack with a question from the second, or the reverse.
      // VariantParam2, 3, 4 = 1, 3, 2 give Q = 5, R = 8, S = 6 and (35 + 48) / 169 = 0.4911.
      WriteRatioAns(Q * U + R * S, (Q + R) * (S + U), 7, 4);
      break;
    }
    case 4: {
      const int a = VariantParam2 + 2, b = VariantParam3 + 2, t = VariantParam4 + 1;
      // Tenths of the questions known by the good and the fair students. With digits 0 or 1, g1 is
      // in 5..9 and g2 in 1..4, so the good group always knows more.
      const int g1 = 5 + d[1] + 2 * d[2] + d[3], g2 = 2 + d[2] + d[3] - d[4];
      const int n = a + b + t;
      // Prior times the chance of an answer, per group: top, good, fair.
      const double weight[4] = {0, a * 1.0, b * g1 / 10.0, t * g2 / 10.0};
      // Values from 3 up all ask about the fair student. The number indexes both weight and
      // kQuestions, whose entry 0 is a filler.
      const int asked = VariantParam6 >= 3 ? 3 : VariantParam6;
      TexWrite(VariantParam2 == VariantParam3 ? "Экзамен в студенческой "
                                              : "Зачет в студенческой ");
      TexTextNum2Ln("  группе из ", " " + CountForm(n, "человека", "человек", "человек") + ". Из них ",
                    " " + CountForm(a, "отличник, который знает", "отличника, которые знают",
                                  "отличников, которые знают") +
                        " ответы на все вопросы;",
                    n, a);
      // The percentages printed are 10 * g1 and 10 * g2, the same shares that the weights use;
      // changing one without the other would make the answer contradict the text.
      TexTextNum2Ln("", " " + CountForm(b, "студент, знающий", "студента, знающих", "студентов, знающих") +
                            " ответы на ",
                    "\\% вопросов (хорошисты)", b, 10 * g1);
      TexTextNum2Ln(" и ", " " + CountForm(t, "студент, знающий", "студента, знающих", "студентов, знающих") +
                               " ответы на ",
                    "\\% вопросов (троечники). Первый вызванный студент ответил на вопрос.  ",
                    t, 10 * g2);
      static const char* const kQuestions[4] = {"", "Какова вероятность, что он отличник?",
                                                "Какова вероятность, что он хорошист?",
                                                "Какова вероятность, что он троечник?"};
      TexWrite(kQuestions[asked]);
      // Bayes' formula with the group size n cancelled. For a = b = 3, t = 2, g1 = 5, g2 = 2 the
      // weights are 3, 1.5 and 0.4, so the first question gives 3/4.9 = 0.6122.
      WriteDecimalAns(weight[asked] / (weight[1] + weight[2] + weight[3]), 7, 4);
      break;
    }
    default:
      throw RunError("Нет задачи 2 вида " + std::to_string(VariantParam5));
  }
}

}  // namespace

// The reference is to a static table, so callers may keep it for the rest of the run.
const std::string& ProbabilityWordTable(int k) {
  if (k < 2 || k > 76) throw RunError("Нет слова с номером " + std::to_string(k));
  return kWords[k];
}

void LogicProb09Head() {
  VariantBoxWidth = 360;
  OpenAnswerTable(5);
  // Each problem spans two cells, a decimal and a fraction; a kind that has just one form still
  // has to write both separators.
  TexWriteLnAns(
      "\\No &\\multicolumn{2}{|c|}{\\No 1}&\\multicolumn{2}{|c|}{\\No 2}&\\\\\\hline ");
}

void LogicProb09Variant() {
  BinaryDigits d;
  // Only the low byte of VariantParam7 is split into digits.
  ToBinaryDigits(static_cast<byte>(VariantParam7), d);
  TexWriteAns(Str(FirstVariantNo + VariantIndex - 1, 4) + "&");
  // The order matters: both problems append to the same answer row, which the number has just
  // begun.
  WriteProblem1();
  WriteProblem2(d);
}
