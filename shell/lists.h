// The teacher's list files: departments, universities, the two exam-question
// lists, the student list; reading, the missing-file message, writing back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/messages.h"

class RunStage;

/// The longest question a list may hold, in characters: TeX reads a line of
/// at most 200,000 bytes, and a question shares its line with the ticket's
/// or the sheet's own text.
inline constexpr std::size_t kMaxQuestionChars = 100000;

/// How a list file was stored, so that it is written back the same way.
enum class ListEncoding { kCp1251, kUtf8 };

/// A list file as read: its lines (UTF-8) and its form on disk.
struct ListFile {
  std::vector<std::string> lines;
  ListEncoding encoding = ListEncoding::kCp1251;
  bool crlf = true;  // CR LF line ends (else LF)
  bool bom = false;  // a UTF-8 byte-order mark in front
};

/// Whether text is strict UTF-8: no overlong forms, no surrogates, nothing
/// above U+10FFFF.
bool IsValidUtf8(std::string_view text);

/// The code of the first control character of text other than a tab: a C0
/// byte, DEL, or one of U+0080..U+009F, which Windows-1251 cannot print
/// (its second byte: 133 for U+0085); -1 when there is none.
/// ControlCharIn("a\x01") is 1, ControlCharIn("a\tb") is -1.
int ControlCharIn(std::string_view text);

/// Splits a text into lines as a line-by-line reader does: "a\nb\n" and
/// "a\nb" both give a, b; "a\n\n" gives a and an empty line; "" gives none.
std::vector<std::string> SplitLines(std::string_view text);

/// The entries of a list: its lines without the blank ones (blanks and tabs
/// only), which are no entry. ListEntries({"a", "  ", "b", ""}) gives a, b.
std::vector<std::string> ListEntries(const std::vector<std::string>& lines);

/// Decodes a list file's bytes: as UTF-8 when they are valid UTF-8 as a
/// whole and hold a non-ASCII character (as Linux editors write them), else
/// as Windows-1251; CR LF, LF and a lone CR each end a line.
ListFile DecodeListFile(std::string_view bytes);

/// The bytes of a list file: each line ended, in the file's own encoding.
std::string EncodeListFile(const ListFile& file);

/// The text of a file's bytes in the encoding DecodeListFile would choose
/// (stored in encoding when given), with CR LF read as "\n" and every other
/// byte kept (a lone CR stays, for a reader that refuses it).
std::string DecodeTextFile(std::string_view bytes, ListEncoding* encoding = nullptr);

/// Reads a list file (ReadInputFile with kListFileLimit; name is how the
/// messages call it): nullopt when there is none, a RunError naming it when
/// something else stands there or it is too large or unreadable.
std::optional<ListFile> ReadListInput(const std::filesystem::path& path, const std::string& name);

/// Opens name (relative) beneath the open folder dir as openat2 does with
/// RESOLVE_BENEATH and RESOLVE_NO_MAGICLINKS, for kernels without it: part
/// by part from dir, no link followed by name; a link's target is walked in
/// its place. An O_PATH descriptor, or -1 with errno: EXDEV for a way out
/// (an absolute path or link, ".." above dir), ELOOP for too many links.
int OpenBeneath(int dir, const std::filesystem::path& name);

/// Opens name beneath folder by openat2 (kernelJudges) or, where the kernel
/// has none or kernelJudges is false, by OpenBeneath: one rule either way.
int OpenInFolder(const std::filesystem::path& folder, const std::filesystem::path& name,
                 bool kernelJudges = true);

/// ReadListInput, nullopt for any failure as well.
std::optional<ListFile> ReadListFile(const std::filesystem::path& path);

/// Writes a list file whole or not at all (ReplaceFile); a failure is a
/// RunError naming it.
void WriteListFile(const std::filesystem::path& path, const ListFile& file);

/// What reading a fixed list does when its file is missing.
enum class ListCreation {
  kCreate,  ///< say "Нет файла <name>" and create the file empty
  kLeave,   ///< nothing: a start folder that cannot be written said so once
};

/// Reads the fixed list file name of the start folder. A missing file gives
/// no entries; by creation it is reported and created empty, or left alone.
/// A file there that cannot be read is a message, and is never replaced.
/// In a run (stage given) it refuses the run instead, and a missing file is
/// staged, to be created only with the run's documents.
ListFile ReadFixedList(const std::filesystem::path& folder, std::string_view name,
                       Messages& messages, ListCreation creation = ListCreation::kCreate,
                       RunStage* stage = nullptr);

/// The four fixed lists as start-up read them.
struct StartupLists {
  ListFile departments;   // "kaf.txt"
  ListFile universities;  // "vuz.txt"
  ListFile questions1;    // "ma1.txt"
  ListFile questions2;    // "ma2.txt"
};

/// Sets the drawing defaults, then reads "kaf.txt", "vuz.txt", "ma1.txt" and
/// "ma2.txt" in this order; the questions go into Questions1, Questions2 and
/// their counts.
StartupLists LoadStartupLists(const std::filesystem::path& folder, Messages& messages,
                              ListCreation creation = ListCreation::kCreate,
                              RunStage* stage = nullptr);

/// Questions1 (list 1) or Questions2 (list 2) := the entries of lines (blank
/// lines skipped), with the count. A list longer than 50 questions keeps its
/// first 50, with a message.
void TakeQuestions(int list, const std::vector<std::string>& lines, Messages& messages);

/// The questions alone, the count left as it is (the window's list 1 while
/// its memo is edited); returns the number of entries, before the cut at 50.
int TakeQuestionTexts(int list, const std::vector<std::string>& lines);

/// The file line of question number of list 1 or 2 as last taken (blank
/// lines before it counted); number itself when unknown.
int QuestionFileLine(int list, int number);

/// Refuses (RunError "ma1.txt:<line>: ...") when a question of list 1 or 2
/// holds a control character other than a tab (a damaged file, whose NUL
/// bytes latex would stop at; U+0080..U+009F, among them the byte 0x98 that
/// Windows-1251 leaves unassigned), a % without a backslash before it (a
/// comment, which would cut the ticket silently: "50%" must be "50\%") or is
/// longer than kMaxQuestionChars.
void RequireCleanQuestions();

/// RequireCleanQuestions for one question: RunError "<where>: управляющий
/// знак с кодом 152 ..." (where is "ma1.txt:3") for a control character
/// other than a tab, "<where>: знак % без \ ..." for a bare %, or for more
/// than kMaxQuestionChars.
void RequireCleanQuestion(std::string_view question, const std::string& where);

/// DepartmentName and UniversityName := the items at DepartmentIndex and
/// UniversityIndex, the indexes first brought within the lists (a list
/// shortened since the last run shows its last item).
void TakeListChoices(const StartupLists& lists);

/// StudentNames[1..n] := the entries of lines (blank lines skipped, each cut
/// to 65 characters), StudentLineCount := n. A list of more than 40 entries
/// keeps its first 40; NamedVariantCount still counts them all.
void TakeStudentNames(const std::vector<std::string>& lines);

/// The student window's start: reads StudentListFileName and takes its names.
/// An unreadable (or unnamed) list gives a message and leaves the names
/// empty; nullopt then, so that the file is never written back. A name that
/// a settings file gave (StudentListFolder set) is read only from inside that
/// folder: absolute elsewhere, through "..", or by a link out of it, it is
/// the message "TM_Book.txt:11: список студентов «...» лежит вне начальной
/// папки ...".
std::optional<ListFile> LoadStudentList(Messages& messages);

/// Choosing a student list file (a dialog, --students): the teacher's own
/// choice, read wherever it is. GroupName := its first entry without leading
/// blanks (BlankControls), StudentListFileName := the path,
/// StudentListFolder := "", and its names are taken.
std::optional<ListFile> ChooseStudentList(const std::filesystem::path& path, Messages& messages);

/// Reads StudentListFileName again and takes it as ChooseStudentList takes a
/// list (its group line too), from where LoadStudentList reads it.
std::optional<ListFile> RereadStudentList(Messages& messages);

/// The student list file as LoadStudentList reads it, to compare with what a
/// window shows; nullopt, unsaid, when it cannot be read.
std::optional<ListFile> PeekStudentList();

/// text with each control character (a tab, a NUL of a damaged file) a
/// blank, as a student's name prints: the group line kept so never reaches
/// the document's group mark or the group note, which read it as damage.
/// BlankControls("ИВТ\t21") is "ИВТ 21".
std::string BlankControls(std::string_view text);

/// Writes edited lines back to path only when they differ from the lines
/// read, in the encoding they were read in; a list that was never read is
/// not written. True when the file was written.
bool SaveEditedList(const std::filesystem::path& path, const std::optional<ListFile>& read,
                    const std::vector<std::string>& edited, Messages& messages);

/// What "Пуск" does with a list its window read as read and shows as shown,
/// when the file now holds disk: kKeep while the file is as read (edits in
/// the window count once the window takes them over); kFromFile when only
/// the file changed (or both the same way); kAsk when both changed.
enum class ListChange { kKeep, kFromFile, kAsk };
ListChange CompareListChange(const std::vector<std::string>& read,
                             const std::vector<std::string>& shown,
                             const std::vector<std::string>& disk);

/// The question when a list changed in its file and in its window (window is
/// how the menu names it, "Список 1"), answered by the buttons
/// kFromFileButton (the file's list) and kFromWindowButton (the window's,
/// written to the file).
std::string ListChangedQuestion(const std::filesystem::path& path, std::string_view window);
inline constexpr const char* kFromFileButton = "Из файла";
inline constexpr const char* kFromWindowButton = "Из окна";

/// RunError "<file>:<line>: Символ «ü» нельзя записать в кодировке
/// Windows-1251" (without ":<line>" for line 0) when text holds a character
/// that the documents, written in Windows-1251, cannot hold.
void RequireWin1251(std::string_view text, const std::string& file, int line);

/// The number (from 1) of the first line of the list file at path that reads
/// text; 0 when there is none or the file cannot be read.
int ListLineOf(const std::filesystem::path& path, std::string_view text);

/// RequireWin1251 for the group line and the names of the student list,
/// named by StudentListFileName and their line.
void RequireWin1251Names();

/// The variant count of a named run: the students of the list, all of them
/// even beyond the table's 39. A run with no list (or an empty one, named)
/// is refused, and so is one
/// of more than 34 students (a set holds 34 variants), with the count said
/// once and the advice to split the list: RunError with the message.
int NamedVariantCount();
