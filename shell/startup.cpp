#include "shell/startup.h"

#include <system_error>

#include "shell/state.h"
#include "shell/tickets.h"

StartupLists StartUp(const std::filesystem::path& folder, MissingSettings missing,
                     const std::function<int(int)>& random, Messages& messages) {
  StartupLists lists = LoadStartupLists(folder, messages);
  std::error_code ec;
  std::filesystem::create_directory(folder / "otv", ec);
  TicketMode = true;
  LoadSettings(folder, messages, missing);
  LoadTicketOrderFile(folder, random, messages);
  TakeListChoices(lists);
  return lists;
}
