// The viewer and conversion commands of the main window: the argument
// vectors of the outside programs and the messages when one is missing.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "shell/launcher.h"
#include "shell/messages.h"

/// Folder prefix of the TeX programs: TexBinPath with a closing "/" when it
/// names an existing folder, else "" so that PATH finds them (a Windows
/// folder carried over in the settings file).
std::string TexToolPrefix(const std::string& texBinPath);

/// The PostScript viewers looked for on PATH when no viewer is set, in this
/// order: the desktops' own viewers before gv, the small one the set-up
/// installs; zathura last, as it shows PostScript only with its plug-in.
extern const std::vector<std::string> kPostScriptViewers;

/// The PostScript viewer: GsViewPath when it names an executable file, else
/// the first of kPostScriptViewers on PATH; "" when there is none.
std::string PostScriptViewer();

/// "Не найдена программа просмотра \n evince, okular, gv, zathura " and where
/// to choose one: the message of "Yap" and "GsView" when no viewer is found.
std::string NoViewerMessage();

/// Every program these commands start runs in a private folder of its own
/// (MakePrivateFolder) that holds a copy of its one input and nothing of
/// the start folder's, so no prologue, font map or Ghostscript file planted
/// beside the document stands in for the installed one; what it writes is
/// delivered beside the document, written aside and renamed in. They read
/// this run's files: "Ps" and "Yap" run `dvips -R2 -o <base>.ps <base>.dvi`
/// (then the viewer on the .ps); "PDF" (`ps2pdf -dSAFER <base>.ps
/// <base>.pdf`) and "GsView" (the viewer, gv with --safer) take the .ps when
/// it is no older than the .dvi, else make it by dvips first.

/// What "Ps" or "PDF" started, for the status line.
struct Conversion {
  std::string program;                         ///< "dvips" or "ps2pdf"
  std::filesystem::path output;                ///< the file it writes, in the start folder
  std::string refusal;                         ///< why it did not start; "" when it started
  std::shared_ptr<std::atomic<ChainEnd>> end;  ///< set once it ended
};

/// Each starts its chain; a missing program adds the command's message
/// ("Не найдена программа конвертации \n dvips " for dvips). "Yap" and
/// "GsView" start nothing and add NoViewerMessage() when no viewer is found.
/// All start nothing when the file they read is missing and add "Нет файла
/// <start>/o5a12B.dvi: его делает latex после «Пуск»".
void StartYap(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages);
Conversion StartPs(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages);
Conversion StartPdf(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages);
void StartGsView(const std::filesystem::path& startDir, Launcher& launcher, Messages& messages);

/// Whether a started conversion is still running.
bool ConversionRunning(const Conversion& conversion);

/// The status line of a conversion: "dvips пишет <start>/o5a12B.ps...",
/// then "dvips записал <start>/o5a12B.ps (листы A4)." or "dvips завершился с
/// ошибкой: <start>/o5a12B.ps не записан."; one that did not start says
/// "<start>/o5a12B.ps не записан: " and why.
std::string ConversionStatus(const Conversion& conversion);

/// "Обновить файл": deletes SetFileName so that the next run draws a new
/// set; a file already gone is no error.
void DeleteSetFile(Messages& messages);
