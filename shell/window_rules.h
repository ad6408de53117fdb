// What the main window shows, as plain data: its layout by screen height and
// each handler's effect on the shown controls and the caption. The Qt window
// calls these handlers and copies the view onto its widgets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The main window's geometry for a screen height, in pixels and points.
struct MainLayout {
  int b = 0;         ///< (H + 200) / 110 rounded: the size step
  int p = 0;         ///< font size of the window and the page control
  int width = 0;     ///< window width: 95 % of H + 200
  int height = 0;    ///< window height: H - 6p
  int pageLeft = 0;  ///< page control: left, width, height (top 0)
  int pageWidth = 0;
  int pageHeight = 0;
  int sheetWidth = 0;  ///< first page: page width - 20, page height + 10
  int sheetHeight = 0;
  int comboWidth = 0;  ///< 5 * round(height / 21)
  int listFont = 0;    ///< p - 1
  int listLeft = 1, listTop = 2;
  int listWidth = 0;   ///< the page control's width
  int listHeight = 0;  ///< first page height - 10
};

/// LayoutMainForm(1080) gives b 12, p 11, a window of 1216 x 1014.
MainLayout LayoutMainForm(int screenHeight);

inline constexpr const char* kSetNumberCaption = "Номер набора";
inline constexpr const char* kSheetCountCaption = "Число листов";

/// Items of the mode selector, as ModeIndex numbers them.
enum ModeItem { kModeProblems = 0, kModeTickets = 1, kModeColloquium = 2 };

/// Shown (true) or hidden state of every control the rules touch; a label
/// and its field share one flag unless the rules part them.
struct MainView {
  std::string caption;
  bool firstNumber = true;     ///< "Начальный номер"
  bool variantCount = true;    ///< "Количество вариантов"
  bool setNumberLabel = true;  ///< "Номер набора" label
  bool setNumberField = true;  ///< its field (colloquium: the number of sheets)
  /// The label of that field: "Номер набора", or "Число листов" in colloquium
  /// mode, where the field counts the sheets and is the only count shown.
  std::string setNumberCaption = kSetNumberCaption;
  bool questionSet = true;     ///< "Набор вопросов"
  bool date = true;            ///< "Дата"
  bool university = true;      ///< "Вуз"
  bool department = true;      ///< "Кафедра"
  bool level = true;           ///< "Уровень"
  bool pageControl = true;
  bool problemCount = true;     ///< "Число задач": never shown, as no run reads it
  bool deleteButton = true;     ///< "Обновить файл": only beside a group's set
  // Menu items.
  bool list1 = true;           ///< "Список 1"
  bool list2 = true;           ///< "Список 2"
  bool colloquiumList = true;  ///< "Список"
  bool students = true;        ///< "Студенты"
  bool yap = true, ps = true, pdf = true, gsView = true;
  // Check marks.
  bool named = false;          ///< "Именные задания"
  bool answers = false;        ///< "Ответы"
  bool margins = false;        ///< "Поля"
  bool onePerPage = false;     ///< "Одна задача на странице"
  bool ticketProblem = false;  ///< "Задача в билете"
  // Selections the rules read.
  int mode = kModeProblems;  ///< the selected item of the mode selector
  int firstListProblem = 0;  ///< selected problem of the first tab's list, 1-based
};

/// " Velmora    ", followed by the group in named mode.
std::string StartCaption(bool named, std::string_view group);

/// The main window's handlers on its view and on the generation state.
/// Each keeps its own rule, so what is shown depends on which ran last.
class MainWindowRules {
 public:
  const MainView& view() const { return view_; }

  /// Creation before the files are read: hides "Студенты" and "Обновить
  /// файл", applies the named-mode rules, unticks "Поля" and "Одна задача на
  /// странице".
  void FormCreate();
  /// Creation after the settings and the ticket order are read: the caption,
  /// the hidden viewer items and "Число задач", the check marks from the
  /// state, then the mode selector set to ModeIndex (RG1Click).
  void FormShowState();

  /// The mode rules for item (0..2); restores the first list's selection
  /// from SelectedProblem; TicketMode and ModeIndex follow the item.
  void RG1Click(int item);
  /// Toggles named mode: FirstVariantNo := 1 and the caption the student
  /// list's path when it turns on; the caption cleared when it turns off.
  void NameMenuClick();
  /// "Студенты", "Начальный номер", "Количество вариантов", "Число задач",
  /// the set number's label and "Обновить файл", by named mode and the mode:
  /// colloquium shows its sheet count alone, and "Обновить файл" stands only
  /// while the last run's set is the named group's.
  void UpdateNamedModeControls();
  /// Hides "Yap", then the named-mode rules.
  void PageControl1Enter();
  /// A click on line (1-based) of the list of tab: SelectedProblem[tab].
  void ListBoxClick(int tab, int line);

  void otvmenuClick();  ///< toggles "Ответы" and AnswersMode
  void N11Click();      ///< toggles "Поля"
  void N15Click();      ///< toggles "Одна задача на странице"
  void N12Click();      ///< toggles "Задача в билете" and TicketProblemMode

  /// "Пуск" before the run: "Обновить файл" hidden until the run wrote a set.
  void RunStarting();
  /// "Пуск" after the run: "Yap" and "Ps" shown; the caption the set file
  /// when the run used one (usedSet: problems, or tickets with "Задача в
  /// билете"), else the start caption; groupSet: the run was a named problem
  /// set, whose set is its group's, which "Обновить файл" deletes.
  void RunFinished(bool usedSet, bool groupSet);
  /// "Обновить файл": the caption names the set file that is deleted.
  void ButtonDeLClick();
  /// The group's set was deleted: "Обновить файл" has nothing left to delete.
  void SetFileDeleted();
  /// "Ps": "GsView" and "PDF" shown.
  void Ps1Click();
  /// A student list chosen in the student window: the caption is its path.
  void StudentListChosen();

 private:
  MainView view_;
  bool groupSet_ = false;  ///< the last run drew (or read) the named group's set
};

/// "   Файл данных  " followed by path.
std::string SetFileCaption(std::string_view path);

/// What "Обновить файл" asks before it deletes the set file path of group:
/// drawnFor names the group the set was drawn for, when its note says so
/// (a parallel group shares the set of the first four characters).
std::string DeleteSetQuestion(std::string_view path, std::string_view group,
                              const std::optional<std::string>& drawnFor);

/// What the status line says once "Обновить файл" deleted path.
std::string SetDeletedText(std::string_view path);
