#include "shell/variant_guard.h"

#include <exception>
#include <utility>
#include <vector>

#include "figures/arcs.h"
#include "figures/figstate.h"
#include "figures/picture_ink.h"
#include "figures/primitives.h"
#include "figures/settle_texts.h"
#include "shell/catalogue.h"
#include "shell/dispatch.h"
#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/channel.h"
#include "shell/texout/writers.h"

const char* const kFailedVariantLine = R"(\Red{\bf Вариант не построен: ошибка генерации.})";

namespace {

std::vector<std::string> gSettledPuts;

void Require(bool ok, const std::string& message) {
  if (!ok) throw RunError(message);
}

std::string Given(int value) { return " (задано " + std::to_string(value) + ")"; }

}  // namespace

void ResetRunDefaults() {
  const ShellState fresh;
  BlockCentered = fresh.BlockCentered;
  DetPermFlag = fresh.DetPermFlag;
  HatchSlopeFlag = fresh.HatchSlopeFlag;
  ArrowHeadLength = fresh.ArrowHeadLength;
  SetDrawingDefaults();
  VariantParam1 = VariantParam2 = VariantParam3 = VariantParam4 = VariantParam5 = VariantParam6 = 0;
  VariantParam7 = 0;
  gSettledPuts.clear();
  // What the figure writers remember of the documents they read and the
  // numbers they placed belongs to the run that wrote them.
  ForgetReadDocuments();
  ForgetAnswerNumbers();
}

const std::vector<std::string>& SettledPuts() { return gSettledPuts; }

void CheckProblemChoice(int tab, int problem) {
  Require(tab >= 1 && tab <= 11, "Номер вкладки должен быть от 1 до 11" + Given(tab));
  // No problem chosen would write a document of empty boxes: ask for one.
  Require(problem != 0,
          "Не выбрана задача: выберите задачу в списке вкладки \"" + TabCaption(tab) + "\"");
  const int last = LastProblemIndex(tab);
  Require(problem >= 1 && problem <= last, "Номер задачи вкладки \"" + TabCaption(tab) +
                                               "\" должен быть от 1 до " + std::to_string(last) +
                                               Given(problem));
}

void CheckLevel(int level) {
  Require(level >= 1 && level <= 10, "Уровень должен быть от 1 до 10" + Given(level));
}

void CheckFirstNumber(int first) {
  Require(first >= 1 && first <= 1000, "Начальный номер должен быть от 1 до 1000" + Given(first));
}

void CheckSetNumber(int set) {
  Require(set >= 1 && set <= 10000, "Номер набора должен быть от 1 до 10000" + Given(set));
}

void SettleWrittenSince(std::size_t main, std::size_t ans, std::size_t ans2) {
  // Labels written at fixed offsets move off the strokes that cross them,
  // in the statements' pictures and the answers' (beam diagrams, keys).
  // A text moved off one neighbour may come to stand by another: the pass
  // runs again until it moves nothing (a few rounds at most).
  constexpr int kRounds = 4;
  for (const auto& [channel, mark] : {std::pair{&TexFile, main}, {&AnswersFile, ans}, {&AnswersFile2, ans2}}) {
    std::vector<bool> moved;  // by picture, in the last round
    for (int round = 0; round < kRounds; ++round) {
      const std::vector<TextEdit> moves = SettleTexts(channel->Text(), mark, moved);
      if (moves.empty()) break;
      for (const TextEdit& e : moves) gSettledPuts.emplace_back(MovedPut(channel->Text(), e));
      if (channel == &TexFile) FollowArcLetters(moves);
      channel->ReplaceSince(mark, EditedTail(channel->Text(), mark, moves));
    }
  }
  // Arc letters last, by their own arcs, among the other texts where they
  // came to stand: placed first, a letter took a clear place beside a
  // point's name that the pass then moved off a stroke next to it, and the
  // two read as one word.
  if (const std::vector<TextEdit> arcs = PlaceArcLetters(TexFile.Text(), main); !arcs.empty()) {
    TexFile.ReplaceSince(main, EditedTail(TexFile.Text(), main, arcs));
  }
}

std::optional<std::string> CallVariantGuarded(byte problemIndex) {
  const std::size_t main = TexFile.Mark(), ans = AnswersFile.Mark(), ans2 = AnswersFile2.Mark();
  const bool open = AnswerTableOpen, open2 = AnswerTable2Open;
  const int pictures = OpenPictures, picturesAns = OpenPicturesAns;
  // Only this variant's arc letters are placed once it is drawn: letters
  // that something before it wrote and never settled are not its own.
  gFigures.ArcLetters.clear();
  try {
    CallVariantEntry(problemIndex);
    SettleWrittenSince(main, ans, ans2);
    return std::nullopt;
  } catch (const std::exception& e) {
    gFigures.ArcLetters.clear();  // their places are rolled back
    TexFile.Rollback(main);
    AnswersFile.Rollback(ans);
    AnswersFile2.Rollback(ans2);
    AnswerTableOpen = open;
    AnswerTable2Open = open2;
    OpenPictures = pictures;
    OpenPicturesAns = picturesAns;
    // One cell, so the marker row fits any table.
    const std::string row = std::to_string(FirstVariantNo + VariantIndex - 1) + R"(\,\Red{ошибка})";
    TexWriteLn(kFailedVariantLine);
    if (AnswerTableOpen) TexWriteAns(row);
    if (AnswerTable2Open) TexWriteAns2(row);
    return e.what();
  }
}
