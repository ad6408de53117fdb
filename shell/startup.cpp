#include "shell/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "shell/error.h"
#include "shell/file_io.h"
#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/tickets.h"

bool FolderWritable(const std::filesystem::path& folder) { return TryNewFileIn(folder) == 0; }

std::string ReadOnlyFolderMessage(const std::filesystem::path& folder) {
  return "В папку " + PathText(folder) +
         " нельзя записывать: программа прочтет то, что в ней есть, но не сможет записать ни "
         "документы, ни списки, ни настройки. Запустите программу в своей папке (velmora "
         "ПАПКА) или разрешите запись в эту папку.";
}

namespace {

// The fixed lists with what a teacher puts into each, in reading order.
struct FixedList {
  const char* name;
  const char* content;
};
constexpr FixedList kFixedLists[] = {
    {"kaf.txt", "кафедры, по одной на строке (поле «Кафедра» билетов)"},
    {"vuz.txt", "вузы, по одному на строке (поле «Вуз» билетов)"},
    {"ma1.txt", "экзаменационные вопросы 1, по одному на строке (или в окне «Список 1»)"},
    {"ma2.txt", "экзаменационные вопросы 2, по одному на строке (или в окне «Список 2»)"},
};

// Creates the fixed lists missing from folder, empty, and says so in one
// message: a first start in a new folder would otherwise show one box per
// file, none saying what the file is for.
void CreateMissingLists(const std::filesystem::path& folder, Messages& messages) {
  std::vector<const FixedList*> created;
  for (const FixedList& list : kFixedLists) {
    std::error_code ec;
    if (std::filesystem::exists(folder / list.name, ec) || ec) continue;
    try {
      WriteTextFile(folder / list.name, "");
      created.push_back(&list);
    } catch (const RunError& e) {
      messages.push_back(e.what());
    }
  }
  if (created.empty()) return;
  std::string names;
  for (std::size_t i = 0; i < created.size(); ++i) {
    names += (i == 0 ? "" : i + 1 == created.size() ? " и " : ", ") + std::string(created[i]->name);
  }
  const bool one = created.size() == 1;
  std::string text = (one ? "Нет файла " : "Нет файлов ") + names +
                     (one ? ": он создан пустым в папке " : ": они созданы пустыми в папке ") +
                     PathText(folder) + (one ? ". Впишите в него" : ". Впишите в них") + ":";
  for (std::size_t i = 0; i < created.size(); ++i) {
    text += "\n" + std::string(created[i]->name) + " - " + created[i]->content +
            (i + 1 == created.size() ? "." : ";");
  }
  messages.push_back(text +
                     "\nСписки кафедр, вузов и вопросов нужны только для экзаменационных билетов.");
}

}  // namespace

StartUpResult StartUp(const std::filesystem::path& folder, MissingSettings missing,
                      const std::function<int(int)>& random, Messages& messages) {
  StartUpResult result;
  result.writable = FolderWritable(folder);
  // In a folder that cannot be written every missing file would say so in a
  // message of its own; one message says it for all of them.
  if (!result.writable) messages.push_back(ReadOnlyFolderMessage(folder));
  if (result.writable) CreateMissingLists(folder, messages);
  const ListCreation creation = result.writable ? ListCreation::kCreate : ListCreation::kLeave;
  result.lists = LoadStartupLists(folder, messages, creation);
  std::error_code ec;
  if (result.writable) std::filesystem::create_directory(folder / "otv", ec);
  TicketMode = true;
  LoadSettings(folder, messages, result.writable ? missing : MissingSettings::kLeave);
  result.storedDepartment = DepartmentIndex;
  result.storedUniversity = UniversityIndex;
  if (result.writable || std::filesystem::exists(TicketOrderPath(folder), ec)) {
    LoadTicketOrderFile(folder, random, messages);
  } else {
    TicketFileName = PathText(TicketOrderPath(folder));
    TicketQuestion1.fill(0);
    TicketQuestion2.fill(0);
  }
  TakeListChoices(result.lists);
  return result;
}
