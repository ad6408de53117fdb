// The settings file "TM_Book.txt": the main window's state from one program
// run to the next.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "shell/messages.h"

/// Name of the settings file in the start folder.
inline constexpr std::string_view kSettingsFileName = "TM_Book.txt";

/// The fourteen lines of the settings file for the current state, named and
/// answers being the two flags of line 14; the spare line 4 holds the
/// colloquium's sheet count. Line 14 for the first problem of
/// every tab, tab 1, named off, level 1, answers off is twelve times "  1",
/// then "  0  1  0".
std::string SettingsText(bool named, bool answers);

/// Reads a settings text into the state: lines 1..12, then line 14's fifteen
/// numbers. Line 4 is the sheet count when it lies in 1..10000, else (0 in
/// an older file) the sheets are the set number. A malformed number, a
/// number outside its control's range or a control character (a NUL, a lone
/// CR) stops the reading with a message naming the file and line; the values
/// read before it stay. A tab in the group line becomes a blank. A text that
/// ends before line 14's last number gives 0 or empty for the rest, with a
/// message naming the line. The nine lines a missing file is created with
/// are placeholders: they give the start-up values (problem mode). Paths are
/// taken whole. Ends with ClampSettingsToControls, so any text gives a state
/// the window can show.
void ReadSettingsText(std::string_view text, Messages& messages);

/// Clamps every value the settings file carries to the range of its control
/// (first number 1..1000, count 1..40, set and sheets 1..10000, question set 0..99,
/// mode 0..2, tab 1..11, level 1..10, selection 0..the tab's title count,
/// list indexes from 0).
void ClampSettingsToControls();

/// What LoadSettings does when the file is missing.
enum class MissingSettings {
  kCreate,  // start-up of the window: write the nine default lines
  kLeave,   // --batch: change no file
};

/// Reads folder/"TM_Book.txt" into the state. A missing file is created with
/// the nine lines "1" .. "9" (or left alone) and the state keeps its start-up
/// values, clamped to the controls; both flags are then false. Something
/// else in its place (a FIFO, a folder, a file over kSmallFileLimit) is a
/// message, the start-up values, and false: it is never replaced.
/// A folder's file is data, which starts no program of its own: a TeX folder
/// (line 7) or viewer (line 8) is judged once by JudgeProgramPlace and
/// TexBinPath / GsViewPath become the real place judged (the programs start
/// by it), or "" when it is refused, so the programs on PATH run (the text
/// read is kept in WrittenTexBinPath / WrittenGsViewPath and saved back),
/// with a note "TM_Book.txt:7: папка программ TeX «tools» не используется:
/// ..." in notes (null: in messages) when it names something on disk (a
/// Windows folder carried over is passed over unsaid, as nothing ever ran
/// from it); and StudentListFolder := folder,
/// so the student list it names is read only from inside the folder.
bool LoadSettings(const std::filesystem::path& folder, Messages& messages,
                  MissingSettings missing = MissingSettings::kCreate, Messages* notes = nullptr);

/// Takes the relative paths of the settings (TeX folder, PostScript viewer,
/// student list) from startDir, where the window finds them: "gr.txt" with
/// startDir "/home/t/x" becomes "/home/t/x/gr.txt"; a relative startDir is
/// taken from the current folder first, so the paths hold wherever the
/// programs run. For --batch, which does not make its folder current and
/// never saves the settings.
void ResolveSettingsPaths(const std::filesystem::path& startDir);

/// Writes folder/"TM_Book.txt" afresh from the state; a failure is a RunError
/// naming the file, and the old file stays.
void SaveSettings(const std::filesystem::path& folder, bool named, bool answers);
