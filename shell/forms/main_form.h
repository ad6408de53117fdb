// The main window: eleven problem lists, the counts, the level, the mode,
// the menus. It turns widget values into the state and calls the same core
// as velmora --batch; what it shows comes from MainWindowRules.
#pragma once

#include <QMainWindow>
#include <QSocketNotifier>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "shell/folder_lock.h"
#include "shell/launcher.h"
#include "shell/lists.h"
#include "shell/messages.h"
#include "shell/viewers.h"
#include "shell/window_presence.h"
#include "shell/window_rules.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class RunStage;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

/// How the window is started.
struct MainFormOptions {
  std::filesystem::path startDir;  ///< the start folder (absolute)
  Launcher* launcher = nullptr;    ///< the outside programs; null: a ProcessLauncher
  bool runLatex = true;            ///< "Пуск" starts latex after writing
  int screenHeight = 0;            ///< 0: the primary screen's height
  std::function<int(int)> random;  ///< ticket orders; null: clock-seeded
  /// How long "Пуск" waits for another run in the start folder.
  std::chrono::milliseconds folderWait = kFolderLockWait;
};

class TForm1 final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(MainFormOptions options);
  ~TForm1() override;

  const MainView& view() const { return rules_.view(); }
  const MainLayout& layout() const { return layout_; }
  TForm2* Form2() { return form2_.get(); }
  TForm3* Form3() { return form3_.get(); }
  TForm4* Form4() { return form4_.get(); }
  TForm5* Form5() { return form5_.get(); }
  /// Whether a latex started by "Пуск" is still running, or its run's files
  /// are still to be moved in.
  bool LatexRunning() const;
  /// Whether "Пуск" waits for another run to let the start folder go.
  bool FolderWaiting() const { return folderWait_ != nullptr; }

  // Handlers, named as the window description names them.
  void FormCreate();
  void N1Click();
  void RG1Click();
  void NameMenuClick();
  void otvmenuClick();
  void N11Click();
  void N12Click();
  void N15Click();
  void PageControl1Enter();
  void ListBoxClick(int tab, int row);
  void SpinEdit4Change();
  void EditDataExit();
  void Yap1Click();
  void Ps1Click();
  void pdfClick();
  void GsViewClick();
  void GsView1Click();
  void ButtonDeLClick();
  void vpr1Click();
  void vpr2Click();
  void N9Click();
  void N14Click();
  /// The close logic: the open list windows, the ticket order, the settings.
  void FormClose();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ApplyLayout();
  int PlaceTabRows(int left, int width);
  void FillLists();
  void RestoreSelections();
  void ShowView();
  void ShowFields();
  void Show(Messages& messages);
  void StartLatexFor(const std::string& baseName);
  /// What the controls say at "Пуск": what the run writes, however long it
  /// waits for another run.
  struct RunChoices;
  RunChoices PressedChoices();
  /// "Пуск" once the start folder is held: the run of choices, with the
  /// lists as TakeListChanges took them (messages: what that said).
  void RunHeld(const RunChoices& choices, Messages messages);
  /// "Пуск" waiting for the folder: the run once it is free, or the refusal.
  void PollFolderWait();
  /// The lists a run reads: the open list windows' as at their close, and
  /// the list files changed on disk since the window read them, read again.
  void TakeListChanges(Messages& messages);
  /// "Номер набора" shows the set of problems and tickets, or the sheet
  /// count of a colloquium; "Количество вариантов" at most what the mode takes.
  void ShowModeFields();
  /// Calls poll every ms milliseconds on timer (made on first use).
  void StartPolling(QTimer*& timer, void (TForm1::*poll)(), int ms);
  /// Calls poll as soon as fd (a wait's pipe) can be read; nothing when fd < 0.
  void PollOnWake(std::unique_ptr<QSocketNotifier>& notifier, int fd, void (TForm1::*poll)());
  /// The pages end above the status line, however many lines it holds.
  void FitPages();
  /// name (what "Пуск" prints for "Вуз" or "Кафедра") as an item of list,
  /// added to it and to its file when new; index := its place there.
  void KeepTypedName(const std::string& name, QComboBox* combo, ListFile& list, const char* file,
                     int& index, Messages& messages);
  /// The status line: text, then the notes of the last run.
  void ShowStatus(const std::string& text);
  void PollLatex();
  /// Moves the run's staged files in (compiled: with latex's .dvi and log)
  /// and lets the start folder go; false when that failed (said in messages).
  bool Commit(Messages& messages, bool compiled);
  /// Drops what the run staged and lets the start folder go.
  void EndRun();
  using ConversionStart = Conversion (*)(const std::filesystem::path&, Launcher&, Messages&);
  /// "Ps" or "PDF": starts it and says in the status line what it wrote.
  /// Whether latex still compiles the last "Пуск" (said in messages: button
  /// reads this run's files only once it has ended).
  bool LatexBusy(const std::string& button, Messages& messages) const;
  void StartConversion(ConversionStart start, Messages& messages);
  void PollConversion();
  QSpinBox* AddSpin(const char* name, int min, int max, int value);
  QLabel* AddLabel(const char* name, const QString& text);

  /// The largest count the variants field takes as typed.
  static constexpr int kMaxTypedCount = 99;
  int modeCounts_[2] = {1, 1};  ///< the variants field of "Задачи", of tickets
  int countSlot_ = -1;          ///< which of them the field shows

  MainFormOptions options_;
  std::unique_ptr<ProcessLauncher> ownLauncher_;
  MainWindowRules rules_;
  MainLayout layout_;
  StartupLists lists_;
  bool closed_ = false;
  bool writable_ = true;            ///< whether the start folder can be written
  std::filesystem::path document_;  ///< the document the last "Пуск" wrote
  Messages runNotes_;               ///< what the status line adds for the last run

  struct LatexWatch;
  std::shared_ptr<LatexWatch> latex_;
  std::unique_ptr<QSocketNotifier> latexWake_;  ///< hears latex's end (gone before latex_)
  struct FolderWait;
  std::shared_ptr<FolderWait> folderWait_;  ///< "Пуск" waiting for another run
  std::unique_ptr<RunChoices> waiting_;          ///< what that "Пуск" writes
  std::unique_ptr<QSocketNotifier> folderWake_;  ///< hears the wait's end
  QTimer* folderTimer_ = nullptr;
  // A run holds the start folder from "Пуск" until its files are moved in
  // (after latex), and prepares them in its stage.
  StartFolderLock hold_;
  /// This window's mark on the start folder, for a second window there.
  WindowPresence presence_;
  std::unique_ptr<RunStage> stage_;
  std::string runBase_;  ///< the base name of the document being compiled
  // What the last run keeps once its document compiled (the tickets' date).
  std::function<void()> commit_;
  QTimer* latexTimer_ = nullptr;
  Conversion conversion_;  ///< what the last "Ps" or "PDF" started
  QTimer* conversionTimer_ = nullptr;

 public:
  // Controls (object names as in the window description).
  QSpinBox *SpinNfirst = nullptr, *SpinN_var = nullptr, *SpinEdit3 = nullptr, *SpinEdit4 = nullptr,
           *SpinUroven = nullptr, *SpinN_St_probl = nullptr;
  QLabel *LabelNfirst = nullptr, *LabelN_var = nullptr, *LabelSet = nullptr,
         *LabelQuestionSet = nullptr, *LabelUroven = nullptr, *LabelN_St_probl = nullptr,
         *LabelData = nullptr, *LabelVuz = nullptr, *LabelKaf = nullptr;
  /// What the window shows above the status line, in a scroll area.
  QWidget* Controls = nullptr;
  QWidget* RG1 = nullptr;
  QButtonGroup* RG1Buttons = nullptr;
  QLineEdit* EditData = nullptr;
  QComboBox *VuzComboBox = nullptr, *KafComboBox = nullptr;
  QTabWidget* PageControl1 = nullptr;
  /// The tab captions in rows above the pages, so that all eleven are seen
  /// at once (a single tab row would hide some behind scroll arrows).
  QWidget* TabRows = nullptr;
  QButtonGroup* TabButtons = nullptr;
  std::vector<QListWidget*> ListBoxes;  ///< ListBox1 .. ListBox11 at 0..10
  QPushButton* ButtonDeL = nullptr;
  /// Below the window: the document the last "Пуск" wrote and whether latex
  /// compiled it, with the run's notes (a set shared with another group).
  QLabel* StatusLine = nullptr;
  QAction *N1 = nullptr, *Yap1 = nullptr, *Ps1 = nullptr, *pdf = nullptr, *GsView = nullptr,
          *vpr1 = nullptr, *vpr2 = nullptr, *N9 = nullptr, *N14 = nullptr, *GsView1 = nullptr,
          *N11 = nullptr, *NameMenu = nullptr, *otvmenu = nullptr, *N12 = nullptr, *N15 = nullptr;
  QMenu *N8 = nullptr, *N2 = nullptr;
  std::vector<QAction*> HelpActions;  ///< N4, N6, Dvi2, Yap2, Ps2, N13, N10, N7

 private:
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm4> form4_;
  std::unique_ptr<TForm5> form5_;
};
