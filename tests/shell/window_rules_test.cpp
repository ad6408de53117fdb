/*
 * Checks the main window's sizes and the rules that decide which controls, menu items and caption
 * it shows. The layout tests pass a screen height to LayoutMainForm; the others drive a
 * MainWindowRules object through its handlers and read the outcome from view(). Handlers and tests
 * also share global state such as ModeIndex, NamedAssignmentsMode and SetFileName, so a case needs
 * both fresh globals and a fresh object. Start stands for opening the window, Finish for the end
 * of a run, and Shown flattens the view into one string to compare.
 */
#include "shell/window_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "shell/state.h"

namespace {

// b grows with the height throughout, but p does not: it is 11 at 1080 and at 1440, 12 at 1700 and
// back to 10 at 2160. A formula that only scales p with the height fails here.
TEST(LayoutMainForm, SizeStepAndFontByScreenHeight) {
  struct Case {
    int height, b, p;
  } cases[] = {{768, 9, 9}, {1080, 12, 11}, {2160, 21, 10},
               {600, 7, 6}, {1440, 15, 11}, {1700, 17, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    const MainLayout l = LayoutMainForm(c.height);
    EXPECT_EQ(l.b, c.b);
    EXPECT_EQ(l.p, c.p);
  }
}

TEST(LayoutMainForm, GeometryAt1080) {
  const MainLayout l = LayoutMainForm(1080);
  EXPECT_EQ(l.width, 1216);
  EXPECT_EQ(l.height, 1014);  // H - 6p replaces 95 % of H
  // The sizes hang together: the list takes the page's 660 by 934, the sheet is 20 narrower and 10
  // higher, and the page ends 20 short of the right edge, since 1216 - 660 - 20 = 536 is its left.
  EXPECT_EQ(l.pageWidth, 660);
  EXPECT_EQ(l.pageHeight, 934);
  EXPECT_EQ(l.sheetWidth, 640);
  EXPECT_EQ(l.sheetHeight, 944);
  EXPECT_EQ(l.comboWidth, 5 * 48);
  EXPECT_EQ(l.listFont, 10);
  EXPECT_EQ(l.listWidth, 660);
  EXPECT_EQ(l.listHeight, 934);
  EXPECT_EQ(l.pageLeft, 1216 - 660 - 20);
}

// "Пуск" after a run of the mode shown, with a set file and, when named in
// the problem mode, the group's set.
void Finish(MainWindowRules& r) {
  // The mode comes from the view and the two flags from the globals. A named run in the problem
  // mode passes (true, true); a ticket run passes false second even when named, and true first
  // only with TicketProblemMode on.
  const bool problems = r.view().mode == kModeProblems;
  r.RunFinished(problems || TicketProblemMode, problems && NamedAssignmentsMode);
}

// The shown controls and menu items, in a fixed order, for whole-view compares.
std::string Shown(const MainView& v) {
  // Names are joined by single blanks in the order of the put calls, so moving a call breaks the
  // expected strings of the tables below. The bar is part of a name and sets lists and menu items
  // apart from the other controls.
  std::string s;
  auto put = [&](bool on, const char* name) {
    if (on) s += std::string(s.empty() ? "" : " ") + name;
  };
  put(v.firstNumber, "first");
  put(v.variantCount, "count");
  put(v.setNumberLabel, "setLabel");
  put(v.setNumberField, "setField");
  put(v.questionSet, "questionSet");
  put(v.date, "date");
  put(v.university, "vuz");
  put(v.department, "kaf");
  put(v.level, "level");
  put(v.pageControl, "pages");
  put(v.problemCount, "problemCount");
  put(v.deleteButton, "delete");
  put(v.list1, "|list1");
  put(v.list2, "|list2");
  put(v.colloquiumList, "|list");
  put(v.students, "|students");
  put(v.yap, "|yap");
  put(v.ps, "|ps");
  put(v.pdf, "|pdf");
  put(v.gsView, "|gsview");
  return s;
}

class WindowRules : public ::testing::Test {
 protected:
  // The list file and the group are given here because the named mode puts them in the caption.
  // The table tests call this again by hand for each case, as the framework runs it only once per
  // test.
  void SetUp() override {
    ResetState();
    StudentListFileName = "/home/t/gr21.txt";
    GroupName = "ИВТ-21";
  }
  // Creation with the state a settings file would give.
  void Start(int mode, bool named) {
    // The mode and the named flag are set after FormCreate and before FormShowState, so the first
    // view has to follow them. Flags a test sets before Start must outlive FormCreate.
    rules.FormCreate();
    ModeIndex = static_cast<byte>(mode);
    NamedAssignmentsMode = named;
    rules.FormShowState();
  }
  MainWindowRules rules;
};

// Crosses the three modes with the named mode off and on. Started named, tickets show the set
// number, although switching to named by a click in that mode hides it; HandlerSequences pins that
// other path.
TEST_F(WindowRules, StartUpByModeAndNamedMode) {
  struct Case {
    int mode;
    bool named;
    const char* shown;
    bool ticketMode;
  } cases[] = {
      {kModeProblems, false, "first count setLabel setField level pages", false},
      {kModeTickets, false,
       "first count setLabel setField questionSet date vuz kaf level pages |list1 |list2",
       true},
      {kModeColloquium, false, "setLabel setField |list", true},
      {kModeProblems, true, "level pages |students", false},
      {kModeTickets, true,
       "setLabel setField questionSet date vuz kaf level pages |list1 |list2 |students",
       true},
      {kModeColloquium, true, "setLabel setField |list |students", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.named ? " named" : ""));
    SetUp();
    // The fixture lives through the whole loop, so without a new object the view left by the
    // previous case would leak into this one.
    rules = MainWindowRules();
    Start(c.mode, c.named);
    EXPECT_EQ(Shown(rules.view()), c.shown);
    EXPECT_EQ(TicketMode, c.ticketMode);
    EXPECT_EQ(ModeIndex, c.mode);
    EXPECT_EQ(rules.view().named, c.named);
    // One field serves two purposes: in the colloquium mode it holds the number of sheets, and
    // only its caption tells the user so.
    EXPECT_EQ(rules.view().setNumberCaption,
              c.mode == kModeColloquium ? "Число листов" : "Номер набора");
    EXPECT_EQ(rules.view().caption, c.named ? " Velmora    ИВТ-21" : " Velmora    ");
  }
}

// What is shown depends on the handler that ran last, so the cases are
// sequences of clicks as a teacher makes them.
TEST_F(WindowRules, HandlerSequences) {
  // Every case starts with the named mode off, so an odd number of NameMenuClick calls leaves it
  // on and an even number off. Only the view after the last click is compared.
  struct Case {
    const char* name;
    int startMode;
    std::function<void(MainWindowRules&)> clicks;
    const char* shown;
  } cases[] = {
      {"problems, named on", kModeProblems, [](MainWindowRules& r) { r.NameMenuClick(); },
       "level pages |students"},
      {"problems, named on and off", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.NameMenuClick();
       },
       "first count setLabel setField level pages"},
      {"tickets, named on: the set number goes", kModeTickets,
       [](MainWindowRules& r) { r.NameMenuClick(); },
       "questionSet date vuz kaf level pages |list1 |list2 |students"},
      {"tickets, named on, mode clicked again: the set number is back", kModeTickets,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         // Choosing the mode already in force is not a no-op: it applies the mode's rules again
         // and brings back the label and field that the named click hid.
         r.RG1Click(kModeTickets);
       },
       "setLabel setField questionSet date vuz kaf level pages |list1 |list2 |students"},
      {"colloquium, named on and off: the label shows", kModeColloquium,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.NameMenuClick();
       },
       "setLabel setField |list"},
      {"colloquium, named on: the sheet count stays, labelled", kModeColloquium,
       [](MainWindowRules& r) { r.NameMenuClick(); }, "setLabel setField |list |students"},
      {"colloquium to problems: the plain counts are back", kModeColloquium,
       [](MainWindowRules& r) { r.RG1Click(kModeProblems); },
       "first count setLabel setField level pages"},
      {"tickets to problems keeps no ticket control", kModeTickets,
       [](MainWindowRules& r) { r.RG1Click(kModeProblems); },
       "first count setLabel setField level pages"},
      {"tickets to colloquium: its controls alone", kModeTickets,
       [](MainWindowRules& r) { r.RG1Click(kModeColloquium); },
       "setLabel setField |list"},
      // "Число задач" counts nothing, so no problem of the list shows it.
      {"named, problem 6 of the first tab, mode clicked", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.ListBoxClick(1, 6);
         r.RG1Click(kModeProblems);
       },
       "level pages |students"},
      {"named, problem 6 then 10: shown until a rule runs", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         // Written straight to the state, so no list handler runs; the mode click that follows is
         // the first rule to meet problem 6.
         SelectedProblem[1] = 6;
         r.RG1Click(kModeProblems);
         r.ListBoxClick(1, 10);
       },
       "level pages |students"},
      {"named, problem 10, page control entered", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         SelectedProblem[1] = 6;
         r.RG1Click(kModeProblems);
         r.ListBoxClick(1, 10);
         r.PageControl1Enter();
       },
       "level pages |students"},
      {"named run: delete button, Yap and Ps", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
       },
       "level pages delete |students |yap |ps"},
      // "Обновить файл" stands only beside the named group's set.
      {"named run, named off: no delete button", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
         // Leaving the named mode removes the delete button but not Yap and Ps, which belong to
         // the finished run.
         r.NameMenuClick();
       },
       "first count setLabel setField level pages |yap |ps"},
      {"named run, then tickets: no delete button", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
         r.RG1Click(kModeTickets);
       },
       "setLabel setField questionSet date vuz kaf level pages |list1 |list2 |students |yap |ps"},
      {"named run, set deleted: no delete button", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
         r.SetFileDeleted();
       },
       "level pages |students |yap |ps"},
      {"named ticket run: no delete button", kModeTickets,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
       },
       "questionSet date vuz kaf level pages |list1 |list2 |students |yap |ps"},
      {"plain run after a named one: no delete button", kModeProblems,
       [](MainWindowRules& r) {
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
         // The named mode is on here, so three clicks take it off, on and off again. The second
         // run therefore passes false for the group's set, and the button from the first run must
         // not return.
         r.NameMenuClick();
         r.NameMenuClick();
         r.NameMenuClick();
         r.RunStarting();
         Finish(r);
       },
       "first count setLabel setField level pages |yap |ps"},
      {"run, Ps, then the page control hides Yap", kModeProblems,
       [](MainWindowRules& r) {
         r.RunStarting();
         Finish(r);
         r.Ps1Click();
         r.PageControl1Enter();
       },
       "first count setLabel setField level pages |ps |pdf |gsview"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    rules = MainWindowRules();
    Start(c.startMode, false);
    c.clicks(rules);
    EXPECT_EQ(Shown(rules.view()), c.shown);
  }
}

TEST_F(WindowRules, CaptionHasFourSources) {
  Start(kModeProblems, false);
  EXPECT_EQ(rules.view().caption, " Velmora    ");
  // Any value other than 1 would do: it shows that entering the named mode resets the first
  // variant number.
  FirstVariantNo = 7;
  rules.NameMenuClick();
  EXPECT_EQ(rules.view().caption, "/home/t/gr21.txt");
  EXPECT_EQ(FirstVariantNo, 1);
  EXPECT_TRUE(NamedAssignmentsMode);
  // Set by hand because no generation runs here; RunFinished has to take the caption from it.
  SetFileName = "/s/dat1/5/ИВТ-.txt";
  Finish(rules);
  EXPECT_EQ(rules.view().caption, "   Файл данных  /s/dat1/5/ИВТ-.txt");
  StudentListFileName = "/home/t/gr22.txt";
  rules.StudentListChosen();
  EXPECT_EQ(rules.view().caption, "/home/t/gr22.txt");
  // The set file's caption returns although the student list replaced it in between, so it must
  // come from SetFileName and not from the previous caption.
  rules.ButtonDeLClick();
  EXPECT_EQ(rules.view().caption, "   Файл данных  /s/dat1/5/ИВТ-.txt");
  // Leaving the named mode clears the caption; the start-up title does not come back.
  rules.NameMenuClick();
  EXPECT_EQ(rules.view().caption, "");
  EXPECT_FALSE(NamedAssignmentsMode);
}

TEST_F(WindowRules, CheckMarksFollowTheStateAndToggle) {
  // Two flags begin on and the margins begin off, so one click on each item tests both directions:
  // a handler that only set or only cleared its flag would fail.
  AnswersMode = true;
  TicketProblemMode = true;
  Start(kModeProblems, false);
  EXPECT_TRUE(rules.view().answers);
  EXPECT_TRUE(rules.view().ticketProblem);
  EXPECT_FALSE(rules.view().margins);
  rules.otvmenuClick();
  rules.N12Click();
  rules.N11Click();
  rules.N15Click();
  EXPECT_FALSE(AnswersMode);
  EXPECT_FALSE(TicketProblemMode);
  EXPECT_TRUE(rules.view().margins);
  EXPECT_TRUE(rules.view().onePerPage);
}

}  // namespace
