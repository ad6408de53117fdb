// Exam tickets: the ticket-order file, the ticket header and the ticket run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "shell/messages.h"
#include "shell/mode_result.h"
#include "shell/problemset.h"

class RunStage;

/// Tickets one order holds (TicketQuestion1 and TicketQuestion2 have 32 entries).
constexpr int kTicketCount = 32;

/// The characters of the date a ticket prints (ExamDate holds 35).
constexpr std::size_t kExamDateChars = 35;

/// The ticket-order file of the current lists and question set:
/// folder/dat/b_<Question1Count>_<Question2Count>.<QuestionSetNumber>,
/// e.g. dat/b_25_30.3.
std::filesystem::path TicketOrderPath(const std::filesystem::path& folder);

/// A new order as drawn: 32 numbers uniform in 1..Question1Count, each in 3
/// characters (96 in all), the same for list 2, then "25 января 2004г.".
/// random(m) is uniform in 0..m-1 (0 for m = 0).
std::string DrawTicketOrderText(const std::function<int(int)>& random);

/// The order as saved: the 32 numbers of each list in 4 characters (128 in
/// all), then date.
std::string TicketOrderText(std::string_view date);

/// Reads an order text into TicketQuestion1, TicketQuestion2 and ExamDate:
/// line 1 holds the 32 numbers of list 1, line 2 those of list 2 (blank
/// separated, so both widths read alike; the rest of a line is skipped),
/// line 3 the date. A number missing, outside 1..255 or not a number, and a
/// control character (NUL, a lone CR) are a RunError "name:line: problem"
/// and change nothing.
void ReadTicketOrderText(std::string_view text, const std::string& name);

/// Forms TicketFileName, draws a new order when the file is missing (written,
/// folder/dat made, unless createMissing is false: then it is only taken),
/// and reads it; its numbers must lie within the list lengths its name gives.
/// The file may be Windows-1251 or UTF-8; its date must print in
/// Windows-1251. A file that cannot be read leaves an order of zeros and a
/// message, and is never saved over.
void LoadTicketOrderFile(const std::filesystem::path& folder, const std::function<int(int)>& random,
                         Messages& messages, bool createMissing = true);

/// Writes text (TicketOrderText) as the order file at path (staged when a
/// stage is given), keeping its permissions and its encoding; nothing is
/// written when the file holds that text already. RunError naming the file
/// when it cannot be written, or when it is there but does not read as an
/// order (it is left as it is).
void WriteTicketOrderFile(const std::filesystem::path& path, std::string_view text,
                          RunStage* stage = nullptr);

/// WriteTicketOrderFile of TicketFileName with the current order and date; a
/// failure is a message, "...; порядок вопросов не сохранен".
void SaveTicketOrderFile(std::string_view date, Messages& messages);

/// The header of ticket VariantIndex (university, department, the student's
/// lines, "Экзаменационный билет" with its number and ExamDate) into TexFile.
void WriteTicketHeader();

/// What a ticket run needs of its order file: the order it holds, read into
/// TicketQuestion1, TicketQuestion2 and ExamDate, every number naming a
/// question of the current lists; when it is missing, a new order drawn
/// (with a stage only taken, to be written with the tickets by the result's
/// commit; else written at once, as at start-up). A file that is damaged
/// (named with its line), a folder, or cannot be created is a RunError: no
/// ticket is printed without its question and the file stays as it is.
/// Without TicketFileName (a run in memory) the order in use is checked
/// against the lists.
void RequireTicketOrderFile(const std::function<int(int)>& random, RunStage* stage = nullptr);

/// What a problem's head entry wrote into the main document, parted for
/// tickets: once holds what must stand once before the first ticket (saveboxes
/// and commands declared, macro files input, and the assignments such as
/// "\unitlength=1.4pt" among them, which their pictures rely on); task holds
/// the rest (the task sentence and the statement common to all variants, the
/// assignments again), which every ticket repeats before its variant.
/// SplitHeadText("\newsavebox{\b}\sbox{\b}{x}Найти $F$.") gives once
/// "\newsavebox{\b}\sbox{\b}{x}" and task "Найти $F$.".
struct HeadParts {
  std::string once;
  std::string task;
};
HeadParts SplitHeadText(std::string_view text);

/// What the window's controls say for a ticket run: tab, problem, level,
/// first number, count, set and named mode as for a problem set; the other
/// fields of run are not read.
struct TicketRequest {
  ProblemSetRequest run;
  bool ticketProblem = false;  ///< "Задача в билете"
  std::string university;      ///< the texts of the two combo boxes
  std::string department;
  std::string date;  ///< the date field
};

/// Refuses (RunError) a request whose controls lie outside their ranges:
/// a date longer than kExamDateChars, level, first number, more than 32
/// tickets, and with "Задача в билете" the tab, problem and set.
void CheckTicketRequest(const TicketRequest& request);

/// Refuses (RunError naming folder's "ma1.txt" or "ma2.txt") when exam-question
/// list 1 or 2 holds no question, blank lines aside: every ticket would
/// print an empty question.
void CheckQuestionLists(const std::filesystem::path& folder);

/// Writes the tickets of the request (at most 32; in named mode one per
/// student, a list without students refused) into "math" + level letter and
/// its two answer files. With "Задача в билете" the problem's head runs once
/// (its declarations stand before the first ticket) and every ticket carries
/// the task sentence and its own variant of the set: each ticket goes to one
/// student, who must read what to do on it. The answer rows and
/// tables are ended as in a problem set. The order is that of the lists as
/// they are now (TicketOrderPath: read, or drawn when missing), so that the
/// window and a batch run in one folder print the same tickets. Refusals are a RunError and change
/// no file. The order file is not saved here: the result's commit keeps the
/// request's date with it, once the document has compiled.
ModeRunResult RunExamTickets(const TicketRequest& request, const RunEnvironment& env = {});
