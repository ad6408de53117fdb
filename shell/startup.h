// The start-up reading of the main window, without the window: the lists,
// the settings, the ticket order.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "shell/lists.h"
#include "shell/messages.h"
#include "shell/settings.h"

/// Whether a file can be made in folder (tried with a scratch file, removed
/// at once): a folder the teacher may not write to says so here, whatever
/// its mode bits say to the superuser.
bool FolderWritable(const std::filesystem::path& folder);

/// The one message for a start folder that cannot be written, with what to do.
std::string ReadOnlyFolderMessage(const std::filesystem::path& folder);

/// What start-up read.
struct StartUpResult {
  StartupLists lists;
  int storedDepartment = 0;  ///< DepartmentIndex as the settings file holds it,
  int storedUniversity = 0;  ///< before it is brought within its list
  bool writable = true;      ///< whether the start folder can be written
};

/// Start-up in folder, in the window's order: the drawing defaults and the
/// four fixed lists, the folder "otv", TicketMode := true, the settings, the
/// ticket order, the department and university chosen within their lists.
/// The messages are the window's to show: the fixed lists that were missing
/// are created empty and said in one message ("Нет файлов kaf.txt, vuz.txt,
/// ma1.txt и ma2.txt: они созданы пустыми в папке ...", then what goes into
/// each). A folder that cannot be written is said once
/// (ReadOnlyFolderMessage): what is there is read, and nothing is created.
StartUpResult StartUp(const std::filesystem::path& folder, MissingSettings missing,
                      const std::function<int(int)>& random, Messages& messages);
