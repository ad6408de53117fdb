#include "shell/batch_modes.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "shell/catalogue.h"
#include "shell/colloquium.h"
#include "shell/error.h"
#include "shell/group_guard.h"
#include "shell/lists.h"
#include "shell/setfile.h"
#include "shell/settings.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/textbooks.h"
#include "shell/tickets.h"
#include "shell/variant_guard.h"

namespace {

int ModeOf(std::string_view name) {
  if (name == "problems") return 0;
  if (name == "tickets") return 1;
  if (name == "colloquium") return 2;
  throw RunError("--mode: ожидается problems, tickets или colloquium, задано \"" +
                 std::string(name) + "\"");
}

int NumberOf(std::string_view option, std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    throw RunError(std::string(option) + ": ожидается число, задано \"" + std::string(text) + "\"");
  }
  return value;
}

// The list of a named run: the one given, else the saved one. A given list
// that cannot be read refuses a named run (its message said once, as the
// refusal) and is only a message for any other run.
void TakeNamedList(const ModeOptions& options, bool named, Messages& messages) {
  const auto refuse = [&messages] {
    const std::string refusal = messages.back();
    messages.pop_back();
    throw RunError(refusal);
  };
  if (options.students) {
    if (!ChooseStudentList(*options.students, messages) && named) refuse();
  } else if (named && StudentListFileName.empty()) {
    throw RunError("Именные задания: нет списка студентов; укажите файл списка параметром "
                   "--students ФАЙЛ");
  } else {
    const std::size_t said = messages.size();
    if (!LoadStudentList(messages) && named && messages.size() > said) refuse();
  }
}

// A run that writes a problem needs one; a batch run names it by --problem,
// which the message names only when no problem is what is missing.
void CheckProblemChosen(const ProblemSetRequest& request) {
  try {
    CheckProblemChoice(request.tab, request.problem);
  } catch (const RunError& e) {
    if (request.problem != 0 || request.tab < 1 || request.tab > kTabCount) throw;
    throw RunError(std::string(e.what()) + " (--problem N)");
  }
}

// The options of a batch run, for the message when one is given without --batch.
constexpr std::string_view kBatchOptions[] = {"--dir",
                                              "--mode",
                                              "--tab",
                                              "--problem",
                                              "--level",
                                              "--first",
                                              "--count",
                                              "--set",
                                              "--answers",
                                              "--no-answers",
                                              "--named",
                                              "--no-named",
                                              "--students",
                                              "--replace-other-group",
                                              "--ticket-problem",
                                              "--no-ticket-problem",
                                              "--question-set",
                                              "--date",
                                              "--questions",
                                              "--no-latex"};

}  // namespace

CommandLineAction ReadCommandLine(int argc, char** argv) {
  bool batch = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return CommandLineAction::kHelp;
    if (arg == "--version") return CommandLineAction::kVersion;
    batch = batch || arg == "--batch";
  }
  if (batch) return CommandLineAction::kBatch;
  int folders = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The window on the teacher's documents folder (the menu entry's way).
    if (arg == kDocumentsOption) {
      if (++folders > 1) {
        throw RunError("лишний параметр " + arg + ": окну задается одна папка (velmora ПАПКА)");
      }
      continue;
    }
    if (arg.starts_with("-")) {
      const bool known = std::find(std::begin(kBatchOptions), std::end(kBatchOptions), arg) !=
                         std::end(kBatchOptions);
      if (!known) throw RunError("неизвестный параметр " + arg);
      throw RunError("параметр " + arg +
                     " действует только вместе с --batch (работа без окна); окну задается "
                     "только папка: velmora ПАПКА");
    }
    if (++folders > 1) {
      throw RunError("лишний параметр " + arg + ": окну задается одна папка (velmora ПАПКА)");
    }
  }
  return CommandLineAction::kWindow;
}

const char* OptionValue(int argc, char** argv, int& i) {
  const std::string_view arg = argv[i];
  if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
    throw RunError(std::string(arg) + ": нет значения");
  }
  return argv[++i];
}

bool ParseModeOption(int argc, char** argv, int& i, ModeOptions& options) {
  const std::string_view arg = argv[i];
  auto value = [&]() -> std::string_view { return OptionValue(argc, argv, i); };
  if (arg == "--mode")
    options.mode = ModeOf(value());
  else if (arg == "--named")
    options.named = true;
  else if (arg == "--no-named")
    options.named = false;
  else if (arg == "--answers")
    options.answers = true;
  else if (arg == "--no-answers")
    options.answers = false;
  else if (arg == "--ticket-problem")
    options.ticketProblem = true;
  else if (arg == "--no-ticket-problem")
    options.ticketProblem = false;
  else if (arg == "--students")
    options.students = std::filesystem::path(value());
  else if (arg == "--questions")
    options.questions = std::filesystem::path(value());
  else if (arg == "--date")
    options.date = std::string(value());
  else if (arg == "--replace-other-group")
    options.replaceOtherGroup = true;
  else if (arg == "--question-set") {
    const int n = NumberOf(arg, value());
    if (n < 0 || n > 99) {
      throw RunError("--question-set: номер набора вопросов от 0 до 99 (задано " +
                     std::to_string(n) + ")");
    }
    options.questionSet = n;
  } else {
    return false;
  }
  return true;
}

std::string SavedStateDir(int argc, char** argv) {
  std::string dir = ".";
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--dir") dir = argv[++i];
  }
  return dir;
}

bool HasOption(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == name) return true;
  }
  return false;
}

ProblemSetRequest SavedRequest(const std::filesystem::path& dir, Messages& messages) {
  const std::size_t said = messages.size();
  // Tool paths set aside are said, and the run goes on with the programs on PATH.
  Messages notes;
  const bool read = LoadSettings(dir, messages, MissingSettings::kLeave, &notes);
  if (!read || messages.size() > said) {
    // Not a settings file, or a damaged one: the run would go by defaults the
    // teacher never set. The window goes on with them; a batch run does not.
    std::string refusal = messages.back();
    messages.pop_back();
    for (const std::string_view fallback :
         {"; остальные настройки взяты по умолчанию", "; настройки взяты по умолчанию"}) {
      if (refusal.ends_with(fallback)) refusal.resize(refusal.size() - fallback.size());
    }
    throw RunError(refusal +
                   ". Запуск без окна отменен: он не идет по настройкам, которых не задавали. "
                   "Исправьте файл или удалите его (окно запишет новый)");
  }
  messages.insert(messages.end(), notes.begin(), notes.end());
  ResolveSettingsPaths(dir);
  ProblemSetRequest r;
  r.tab = ActiveTab;
  r.problem = SelectedProblem[ActiveTab];
  r.level = Level;
  r.first = FirstVariantNo;
  r.count = VariantCount;
  r.set = SetNumber;
  r.answers = AnswersMode;
  r.named = NamedAssignmentsMode;
  return r;
}

void TakeColloquiumCount(int argc, char** argv, const ModeOptions& options,
                         ProblemSetRequest& request) {
  const int mode = options.mode.value_or(ModeIndex);
  if (mode == 1 && !HasOption(argc, argv, "--count")) {
    request.count = std::min(request.count, kTicketCount);
  }
  if (mode != 2) return;
  // One count, one option: --count counts variants and tickets.
  if (HasOption(argc, argv, "--count")) {
    throw RunError("--count: в режиме коллоквиума число листов задает --set N (1..10000)");
  }
  if (!HasOption(argc, argv, "--set")) request.set = ColloquiumSheetCount;
}

BatchRunResult RunBatchMode(ProblemSetRequest request, const ModeOptions& options,
                            const std::filesystem::path& dir, Messages& messages,
                            RunStage* stage) {
  if (options.mode) ModeIndex = static_cast<byte>(*options.mode);
  if (options.named) request.named = *options.named;
  if (options.answers) request.answers = *options.answers;
  if (options.ticketProblem) TicketProblemMode = *options.ticketProblem;
  if (options.questionSet) QuestionSetNumber = *options.questionSet;
  if (ModeIndex == 0 || (ModeIndex == 1 && TicketProblemMode)) CheckProblemChosen(request);

  if (request.named && ModeIndex != 2) {
    TakeNamedList(options, true, messages);
    NamedVariantCount();  // refuses a run without a list or with too many names
  } else if (options.students) {
    TakeNamedList(options, false, messages);
  }

  RunEnvironment env;
  env.startDir = dir;
  env.configDir = UserConfigDir();
  env.stage = stage;
  BatchRunResult out;
  if (ModeIndex == 1) {
    TicketRequest tickets{request, TicketProblemMode, {}, {}, {}};
    // The date field: --date, else the text kept with the order.
    if (options.date) tickets.date = *options.date;
    CheckTicketRequest(tickets);  // before the lists are read: a refusal changes no file
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw RunError("Нет папки " + dir.string());
    const StartupLists lists = LoadStartupLists(dir, messages, ListCreation::kCreate, stage);
    // The lists before an order is drawn for them.
    CheckQuestionLists(dir);
    RequireCleanQuestions();
    // An order file that does not load refuses the run, which says why; the
    // same words are not said twice. A missing one is drawn, and written
    // only with the tickets.
    Messages orderNotes;
    LoadTicketOrderFile(dir, ClockSeededRandom(), orderNotes, stage == nullptr);
    TakeListChoices(lists);
    tickets.university = UniversityName.str();
    tickets.department = DepartmentName.str();
    if (!options.date) tickets.date = ExamDate.str();
    ModeRunResult r = RunExamTickets(tickets, env);
    messages.insert(messages.end(), orderNotes.begin(), orderNotes.end());
    out = {r.baseName, r.document, r.messages, r.complete, r.commit};
  } else if (ModeIndex == 2) {
    if (!options.questions) {
      // The window's list lives in the file its window names.
      throw RunError("Коллоквиум: нет списка вопросов; укажите файл списка параметром "
                     "--questions ФАЙЛ (тот, что назван в заголовке окна «Список»)");
    }
    const std::string name = PathText(*options.questions);
    const std::optional<ListFile> list = ReadListInput(*options.questions, name);
    if (!list) throw RunError("Не удается прочитать файл " + name + ": файла нет");
    ParseColloquiumFile(list->lines, messages, name);
    ModeRunResult r = RunColloquium({request.level, request.set}, env);
    out = {r.baseName, r.document, r.messages, true, {}};
  } else {
    Messages notes;
    // Another group's document is replaced only when the option confirms it.
    const auto replace = [&options](const GroupClash& clash) {
      if (!options.replaceOtherGroup) throw RunError(GroupClashMessage(clash, false));
      return true;
    };
    const ProblemSetResult r = *RunNamedProblemSet(request, env, replace, notes);
    out = {r.baseName, r.document, std::move(notes), r.failedVariants.empty(), {}};
    if (!r.message.empty()) out.messages.push_back(r.message);
  }
  return out;
}

SlowStepNote::SlowStepNote(std::string text, std::function<void(const std::string&)> say,
                           std::chrono::milliseconds delay) {
  if (!say) return;
  thread_ = std::thread([this, text = std::move(text), say = std::move(say), delay] {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ended_.wait_for(lock, delay, [this] { return done_; })) say(text);
  });
}

SlowStepNote::~SlowStepNote() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  ended_.notify_one();
  thread_.join();
}

std::string WrittenDocumentText(const std::string& baseName) {
  std::string what;
  switch (ModeIndex) {
    case 2:
      what = "листов коллоквиума: " + std::to_string(ColloquiumSheetCount);
      break;
    case 1:
      what = "билетов: " + std::to_string(VariantCount);
      break;
    default:
      what = "вариантов: " + std::to_string(VariantCount);
      break;
  }
  return "документ " + baseName + ".tex составлен (" + what + ")";
}
