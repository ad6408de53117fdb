/*
 * Computes what the main window shows: sizes from the screen height, texts for the caption and the
 * delete question, and control visibility in view_. The handlers change view_ and, where a choice
 * matters to a run, generation variables such as TicketMode or NamedAssignmentsMode. Several end
 * in UpdateNamedModeControls, which derives the shared flags again from the named mode, view_.mode
 * and groupSet_, so those inputs must be set before it is called. FormShowState brings the view in
 * line with the state before any toggle relies on it.
 */
#include "shell/window_rules.h"

#include "shell/state.h"
#include "shell/texout/numfmt.h"

MainLayout LayoutMainForm(int screenHeight) {
  MainLayout l;
  const int wide = screenHeight + 200;
  l.b = static_cast<int>(Round(wide / 110.0));
  l.width = static_cast<int>(Round(wide * 0.95));
  // b below 6 or above 19 falls through to 10: a screen height of 2160 gives round(2360 / 110) =
  // 21, so p is 10.
  if (l.b == 6 || l.b == 7)
    l.p = 6;
  else if (l.b >= 8 && l.b <= 10)
    l.p = l.b;
  else if (l.b >= 11 && l.b <= 15)
    l.p = 11;
  else if (l.b >= 16 && l.b <= 19)
    l.p = 12;
  else
    l.p = 10;
  // The 95 % height is set first and then replaced; only H - 6p is kept.
  l.height = screenHeight - 6 * l.p;
  l.pageWidth = 60 * l.p;
  // Needs the final height. For a screen of 1080: 1014 - 80 = 934, which makes the sheet 944 and
  // the list 934 high.
  l.pageHeight = l.height - 80;
  l.sheetHeight = l.pageHeight + 10;
  l.sheetWidth = l.pageWidth - 20;
  // Rounded before multiplying, so the width is a multiple of 5: 1014 / 21 rounds to 48, giving
  // 240.
  l.comboWidth = 5 * static_cast<int>(Round(l.height / 21.0));
  l.listFont = l.p - 1;
  l.listWidth = l.pageWidth;
  l.listHeight = l.sheetHeight - 10;
  // Leaves 20 pixels to the right of the page control: 1216 - 660 - 20 = 536 for a screen of 1080.
  l.pageLeft = l.width - l.listWidth - 20;
  return l;
}

std::string StartCaption(bool named, std::string_view group) {
  std::string caption = " Velmora    ";
  if (named) caption += group;
  return caption;
}

std::string SetFileCaption(std::string_view path) { return "   Файл данных  " + std::string(path); }

namespace {

// Trailing blanks typed after a group's name make no other group.
std::string_view TrimmedGroup(std::string_view group) {
  // An empty or all-blank group gives an empty view. The result points into the caller's
  // characters, so they must outlive it.
  const std::size_t end = group.find_last_not_of(" \t");
  return group.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

std::string DeleteSetQuestion(std::string_view path, std::string_view group,
                              const std::optional<std::string>& drawnFor) {
  const std::string_view ours = TrimmedGroup(group);
  // Without a recorded group, or when the two differ only in trailing blanks or tabs, the plain
  // question below is asked.
  if (drawnFor && TrimmedGroup(*drawnFor) != ours) {
    return "Удалить файл набора " + std::string(path) + "? Он составлен для группы «" + *drawnFor +
           "», и группа «" + std::string(ours) +
           "» получает те же задачи (набор выбирается по первым четырем знакам названия "
           "группы). Следующий «Пуск» составит новые варианты; документы, уже розданные по "
           "этому набору обеим группам, новым не соответствуют.";
  }
  return "Удалить файл набора группы «" + std::string(ours) + "» " + std::string(path) +
         "? Следующий «Пуск» составит для группы новые варианты; документы, уже розданные "
         "по этому набору, новым не соответствуют.";
}

std::string SetDeletedText(std::string_view path) {
  return "Файл набора " + std::string(path) +
         " удален: следующий «Пуск» составит новые варианты.";
}

void MainWindowRules::FormCreate() {
  view_.students = false;
  view_.deleteButton = false;
  // Derives students and deleteButton again; the button stays hidden because groupSet_ starts
  // false.
  UpdateNamedModeControls();
  view_.margins = false;
  view_.onePerPage = false;
}

void MainWindowRules::FormShowState() {
  view_.caption = StartCaption(NamedAssignmentsMode, GroupName.str());
  view_.pdf = view_.gsView = view_.yap = view_.ps = false;
  view_.problemCount = false;
  // NameMenuClick flips the view's flag and copies it to the state, so the two must agree before
  // the first click; the same holds for answers and ticketProblem.
  view_.named = NamedAssignmentsMode;
  view_.answers = AnswersMode;
  view_.ticketProblem = TicketProblemMode;
  RG1Click(ModeIndex);
}

void MainWindowRules::RG1Click(int item) {
  view_.mode = item;
  view_.firstListProblem = SelectedProblem[1];
  // Cleared first, so the default case leaves it false.
  TicketMode = false;
  const bool named = NamedAssignmentsMode;
  MainView& v = view_;
  switch (item) {
    case kModeTickets:
      TicketMode = true;
      v.setNumberLabel = v.setNumberField = true;
      v.questionSet = v.date = v.university = v.department = true;
      v.level = v.pageControl = true;
      v.list1 = v.list2 = true;
      v.colloquiumList = false;
      break;
    case kModeColloquium:
      TicketMode = true;
      // The field counts the sheets: labelled so (UpdateNamedModeControls).
      v.setNumberLabel = v.setNumberField = true;
      v.questionSet = v.date = v.university = v.department = false;
      v.level = v.pageControl = false;
      v.list1 = v.list2 = false;
      v.colloquiumList = true;
      break;
    default:
      v.setNumberLabel = v.setNumberField = !named;
      v.questionSet = v.date = v.university = v.department = false;
      v.level = v.pageControl = true;
      v.list1 = v.list2 = false;
      v.colloquiumList = false;
      break;
  }
  // Comes after the switch because it reads view_.mode and has the last word on the fields it
  // shares with the cases.
  UpdateNamedModeControls();
  ModeIndex = static_cast<byte>(item);
}

void MainWindowRules::NameMenuClick() {
  view_.named = !view_.named;
  NamedAssignmentsMode = view_.named;
  if (view_.named) {
    FirstVariantNo = 1;
    view_.caption = StudentListFileName;
  } else {
    view_.caption.clear();
  }
  // Applies in ticket mode too: turning named mode on there hides the set number until RG1Click
  // shows it again. In colloquium mode the call below puts it back.
  view_.setNumberLabel = view_.setNumberField = !view_.named;
  view_.students = view_.named;
  UpdateNamedModeControls();
}

void MainWindowRules::UpdateNamedModeControls() {
  const bool named = NamedAssignmentsMode;
  const bool colloquium = view_.mode == kModeColloquium;
  view_.students = named;
  // Colloquium sheets are numbered from 1 and counted by the set number's
  // field alone: another count beside it would count nothing.
  view_.firstNumber = !named && !colloquium;
  view_.variantCount = !named && !colloquium;
  // Only ever turns the field on; in the other modes it stays as RG1Click or NameMenuClick left
  // it.
  if (colloquium) view_.setNumberLabel = view_.setNumberField = true;
  view_.setNumberCaption = colloquium ? kSheetCountCaption : kSetNumberCaption;
  // No run reads "Число задач": a named run has as many variants as the
  // list has students, as Справка says.
  view_.problemCount = false;
  // groupSet_ outlives a change of mode, so going to tickets hides the button and coming back to
  // problems shows it again.
  view_.deleteButton = groupSet_ && named && view_.mode == kModeProblems;
}

void MainWindowRules::PageControl1Enter() {
  view_.yap = false;
  UpdateNamedModeControls();
}

void MainWindowRules::ListBoxClick(int tab, int line) {
  // tab is not checked here: the caller must pass a valid index of SelectedProblem.
  SelectedProblem[tab] = line;
  if (tab == 1) view_.firstListProblem = line;
}

void MainWindowRules::otvmenuClick() {
  view_.answers = !view_.answers;
  AnswersMode = view_.answers;
}

// Kept in the view alone, with no generation variable written, as is onePerPage.
void MainWindowRules::N11Click() { view_.margins = !view_.margins; }

void MainWindowRules::N15Click() { view_.onePerPage = !view_.onePerPage; }

void MainWindowRules::N12Click() {
  view_.ticketProblem = !view_.ticketProblem;
  TicketProblemMode = view_.ticketProblem;
}

void MainWindowRules::RunStarting() {
  // Forgotten before the run, so the button stays hidden if RunFinished is never reached.
  groupSet_ = false;
  UpdateNamedModeControls();
}

void MainWindowRules::RunFinished(bool usedSet, bool groupSet) {
  view_.yap = view_.ps = true;
  // A set file that this run did not read would be named as its data.
  view_.caption = usedSet ? SetFileCaption(SetFileName)
                          : StartCaption(NamedAssignmentsMode, GroupName.str());
  // Stored before the update below, which decides the button from it.
  groupSet_ = groupSet;
  UpdateNamedModeControls();
}

void MainWindowRules::SetFileDeleted() {
  groupSet_ = false;
  UpdateNamedModeControls();
}

void MainWindowRules::ButtonDeLClick() { view_.caption = SetFileCaption(SetFileName); }

// No other handler hides these two again except FormShowState.
void MainWindowRules::Ps1Click() { view_.gsView = view_.pdf = true; }

void MainWindowRules::StudentListChosen() { view_.caption = StudentListFileName; }
