#include "shell/tickets.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "shell/error.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/texout/numfmt.h"
#include "shell/texout/writers.h"
#include "shell/token_reader.h"

namespace {

constexpr std::string_view kDefaultDate = "25 января 2004г.";

using Order = CheckedArray<byte, 1, kTicketCount>;

// A number of the order file as a byte: values outside 0..255 become the
// nearest of them, which lies outside every list (at most 50 questions), so a
// wrong number is reported instead of wrapping onto some other question.
byte OrderByte(long long v) { return static_cast<byte>(std::clamp<long long>(v, 0, 255)); }

std::string OrderLine(const Order& order, int width) {
  std::string line;
  for (byte q : order) line += Str(q, width);
  return line;
}

struct TicketOrder {
  Order first, second;
  std::string date;
};

TicketOrder ParseOrder(std::string_view text, const std::string& name) {
  TokenReader in(text, name);
  TicketOrder order;
  for (byte& q : order.first) q = OrderByte(in.Number());
  in.SkipLine();
  for (byte& q : order.second) q = OrderByte(in.Number());
  in.SkipLine();
  order.date = in.Text();
  return order;
}

}  // namespace

std::filesystem::path TicketOrderPath(const std::filesystem::path& folder) {
  return folder / "dat" /
         ("b_" + std::to_string(Question1Count) + "_" + std::to_string(Question2Count) + "." +
          std::to_string(QuestionSetNumber));
}

std::string DrawTicketOrderText(const std::function<int(int)>& random) {
  std::string text;
  for (const int count : {int{Question1Count}, int{Question2Count}}) {
    for (int t = 1; t <= kTicketCount; ++t) text += Str(random(count) + 1, 3);
    text += '\n';
  }
  text += kDefaultDate;
  text += '\n';
  return text;
}

std::string TicketOrderText(std::string_view date) {
  return OrderLine(TicketQuestion1, 4) + "\n" + OrderLine(TicketQuestion2, 4) + "\n" +
         std::string(date) + "\n";
}

void ReadTicketOrderText(std::string_view text, const std::string& name) {
  const TicketOrder order = ParseOrder(text, name);
  TicketQuestion1 = order.first;
  TicketQuestion2 = order.second;
  ExamDate = order.date;
}

void LoadTicketOrderFile(const std::filesystem::path& folder,
                         const std::function<int(int)>& random, Messages& messages) {
  const std::filesystem::path path = TicketOrderPath(folder);
  TicketFileName = path.string();
  const std::string name = "dat/" + path.filename().string();
  TicketQuestion1.fill(0);
  TicketQuestion2.fill(0);
  try {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
      std::filesystem::create_directories(path.parent_path(), ec);
      WriteTextFile(path, DrawTicketOrderText(random));
    }
    const std::optional<std::string> text = ReadTextFile(path);
    if (!text) throw RunError("Не удается прочитать файл " + name);
    ReadTicketOrderText(*text, name);
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
}

void SaveTicketOrderFile(std::string_view date, Messages& messages) {
  if (TicketFileName.empty()) return;
  const std::filesystem::path path = TicketFileName;
  const std::string name = "dat/" + path.filename().string();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    // A hand-edited file that no longer reads is the teacher's to mend: keep it.
    try {
      const std::optional<std::string> old = ReadTextFile(path);
      if (!old) throw RunError("Не удается прочитать файл " + name);
      ParseOrder(*old, name);
    } catch (const RunError& e) {
      messages.push_back(std::string(e.what()) + "; порядок вопросов не сохранен");
      return;
    }
  }
  try {
    WriteTextFile(path, TicketOrderText(date));
  } catch (const RunError& e) {
    messages.push_back(e.what());
  }
}

void WriteTicketHeader() {
  TexWrite(R"(\noindent)");
  TexWriteLn(R"(\fbox{\parbox{480pt}{\begin{center}\sf\Blue{)" + UniversityName +
             R"(}\end{center})");
  TexWriteLn(R"({\small )" + DepartmentName +
             R"(} \hfill \Blue{Студент} \rule{88pt}{0.1pt}гр.\rule{22pt}{0.1pt}\par)");
  TexTextNumLn(R"({ \noindent\Blue{{\bf Экзаменационный билет} )",
               R"( \hfill )" + ExamDate +
                   R"( \rule{25pt}{0.1pt}ч.\rule{20pt}{0.1pt} мин.\vskip1pt})",
               FirstVariantNo + VariantIndex - 1);
}
