#include "shell/startup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "shell/state.h"
#include "shell/texout/codec.h"
#include "shell/tickets.h"

bool FolderWritable(const std::filesystem::path& folder) {
  // Named as a temporary file, so that one a kill leaves goes with the others.
  const std::filesystem::path probe = folder / (".velmora-probe.tmp" + std::to_string(::getpid()));
  const int fd =
      ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

std::string ReadOnlyFolderMessage(const std::filesystem::path& folder) {
  return "В папку " + PathText(folder) +
         " нельзя записывать: программа прочтет то, что в ней есть, но не сможет записать ни "
         "документы, ни списки, ни настройки. Запустите программу в своей папке (velmora "
         "ПАПКА) или разрешите запись в эту папку.";
}

StartUpResult StartUp(const std::filesystem::path& folder, MissingSettings missing,
                      const std::function<int(int)>& random, Messages& messages) {
  StartUpResult result;
  result.writable = FolderWritable(folder);
  // In a folder that cannot be written every missing file would say so in a
  // message of its own; one message says it for all of them.
  if (!result.writable) messages.push_back(ReadOnlyFolderMessage(folder));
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
