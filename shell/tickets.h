// Exam tickets: the ticket-order file, the ticket header and the ticket run.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "shell/messages.h"
#include "shell/mode_result.h"
#include "shell/problemset.h"

/// Tickets one order holds (TicketQuestion1 and TicketQuestion2 have 32 entries).
constexpr int kTicketCount = 32;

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

/// Reads an order text into TicketQuestion1, TicketQuestion2 and ExamDate.
/// Numbers are blank-separated tokens (both widths read alike); one outside
/// 0..255 is kept as the nearest of them, which no list reaches. Text where
/// a number belongs is a RunError "name:line: problem" and changes nothing.
void ReadTicketOrderText(std::string_view text, const std::string& name);

/// Forms TicketFileName, creates folder/dat when missing, draws the order file
/// when missing, and reads it. A file that cannot be read leaves an order of
/// zeros (empty questions) and a message.
void LoadTicketOrderFile(const std::filesystem::path& folder, const std::function<int(int)>& random,
                         Messages& messages);

/// Rewrites TicketFileName with the current order and date. A file that is
/// there but does not read as an order is left as it is, with a message.
void SaveTicketOrderFile(std::string_view date, Messages& messages);

/// The header of ticket VariantIndex (university, department, the student's
/// lines, "Экзаменационный билет" with its number and ExamDate) into TexFile.
void WriteTicketHeader();

/// Refuses (RunError naming the file and line) when TicketFileName is there
/// but does not read as an order, or is a folder: a run would save over the
/// teacher's file.
void CheckTicketOrderFile();

/// What a ticket run needs of its order file: CheckTicketOrderFile when it is
/// there; when it is not, a new order drawn into it and read, as at start-up.
/// A file that cannot be created ("dat" is a file) is a RunError naming it,
/// so that no tickets are printed without questions.
void RequireTicketOrderFile(const std::function<int(int)>& random);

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
/// level, first number, more than 32 tickets, and with "Задача в билете"
/// the tab, problem and set.
void CheckTicketRequest(const TicketRequest& request);

/// Refuses (RunError naming folder's "ma1.txt" or "ma2.txt") when exam-question
/// list 1 or 2 holds no question, blank lines aside: every ticket would
/// print an empty question.
void CheckQuestionLists(const std::filesystem::path& folder);

/// Writes the tickets of the request (at most 32; in named mode one per
/// student) into "math" + level letter and its two answer files, then saves
/// the order file. With "Задача в билете" the problem's head runs once (its
/// declarations stand before the first ticket) and every ticket carries the
/// task sentence and its own variant of the set: each ticket goes to one
/// student, who must read what to do on it. The answer rows and
/// tables are ended as in a problem set. Refusals are a RunError and change
/// no file; a question number outside its list prints an empty question and
/// is named in the messages.
ModeRunResult RunExamTickets(const TicketRequest& request, const RunEnvironment& env = {});
