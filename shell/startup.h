// The start-up reading of the main window, without the window: the lists,
// the settings, the ticket order.
#pragma once

#include <filesystem>
#include <functional>

#include "shell/lists.h"
#include "shell/messages.h"
#include "shell/settings.h"

/// Start-up in folder, in the window's order: the drawing defaults and the
/// four fixed lists, the folder "otv", TicketMode := true, the settings, the
/// ticket order, the department and university chosen within their lists.
/// The messages ("Нет файла kaf.txt", ...) are the window's to show.
StartupLists StartUp(const std::filesystem::path& folder, MissingSettings missing,
                     const std::function<int(int)>& random, Messages& messages);
