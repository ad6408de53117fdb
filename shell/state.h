// The shared generation state of a run, owned by the shell.
//
// Every name is a reference into one struct, so ResetState() restores the
// start-up values in one assignment and no variable can be forgotten.
#pragma once

#include <cstdint>
#include <string>

#include "shell/bounded.h"

using byte = std::uint8_t;

struct ShellState {
  // Run settings and mode flags.
  byte ActiveTab = 0;
  byte ProblemIndex = 0;
  byte Level = 0;
  byte ModeIndex = 0;
  bool TicketMode = false;
  bool NamedAssignmentsMode = false;
  bool AnswersMode = false;
  bool TicketProblemMode = false;
  int VariantIndex = 0;
  int FirstVariantNo = 0;
  int VariantCount = 0;
  int SetNumber = 0;
  int ColloquiumSheetCount = 0;
  CheckedArray<int, 1, 11> SelectedProblem;
  int QuestionSetNumber = 0;
  BoundedString<35> ExamDate;
  BoundedString<78> UniversityName;
  BoundedString<78> DepartmentName;
  int UniversityIndex = 0;
  int DepartmentIndex = 0;
  std::string TexBinPath;
  std::string GsViewPath;
  std::string WrittenTexBinPath;
  std::string WrittenGsViewPath;

  // Per-variant parameters.
  byte VariantParam1 = 0, VariantParam2 = 0, VariantParam3 = 0, VariantParam4 = 0,
       VariantParam5 = 0, VariantParam6 = 0;
  int VariantParam7 = 0;
  bool DrawRejected = false;
  std::string DrawnProblem;
  CheckedArray2<byte, 1, 40, 1, 9> VariantParamTable;
  CheckedArray<byte, 0, 286> ProblemParamRanges;

  // Document values.
  BoundedString<50> OutputBaseName;
  BoundedString<50> DocumentName;
  std::string SetFileName;  // a full path: not cut, so deep start folders work
  std::string AnswersDir;
  std::string TicketFileName;
  int TextHeightPt = 0;
  int VariantBoxWidth = 0;
  int PictureWidth = 0;
  int PictureHeight = 0;
  bool AnswerTableOpen = false;
  bool AnswerTable2Open = false;
  byte WeightSize = 0;
  bool WeightLabelOn = false;
  int OpenPictures = 0;
  int OpenPicturesAns = 0;

  // Lists.
  CheckedArray<BoundedString<65>, 0, 40> StudentNames;
  byte StudentLineCount = 0;
  BoundedString<50> GroupName;
  std::string StudentListFileName;
  std::string StudentListFolder;
  CheckedArray<std::string, 1, 50> Questions1;
  CheckedArray<std::string, 1, 50> Questions2;
  byte Question1Count = 0;
  byte Question2Count = 0;
  CheckedArray<byte, 1, 32> TicketQuestion1;
  CheckedArray<byte, 1, 32> TicketQuestion2;
  CheckedArray2<std::string, 1, 20, 1, 20> ColloquiumQuestions;
  CheckedArray<byte, 1, 20> ColloquiumSectionSize;
  int ColloquiumSectionCount = 0;

  // Shared drawing state.
  CheckedArray<double, 0, 100> PointX;
  CheckedArray<double, 0, 100> PointY;
  std::string LabelColor;
  BoundedString<35> BlockColor;
  byte ArrowSize = 0;
  double ArrowHeadLength = 0;
  double HingeGap = 0;
  CheckedArray<byte, 0, 100> JointKind;
  byte BlockCentered = 0;
  byte HatchSlopeFlag = 0;
  double LastX = 0, LastY = 0;
  int LabelDX = 0, LabelDY = 0;
  double DimScale = 0;
  double FigureSpanX = 0, FigureSpanY = 0, FitUnitScale = 0;
  double FigureHeight = 0, FramePictureHeight = 0;
  CheckedArray<double, 0, 100> DistinctValues;
  int DistinctCount = 0;
  CheckedArray<byte, 1, 3> BaseDigits;
  byte AnsAbsFlag = 0;
  byte DiagramEndValues = 0;
  int MirrorSignX = 0, MirrorSignY = 0;

  // Shared numeric state.
  CheckedArray2<double, 1, 52, 1, 52> SolverMatrix;
  CheckedArray2<double, 1, 52, 1, 6> SolverRhs;
  CheckedArray2<double, 1, 52, 1, 6> SolverRhsSaved;
  byte DetPermFlag = 0;
  CheckedArray2<double, 1, 3, 1, 3> InverseMatrix;
  CheckedArray2<int, 1, 3, 1, 5> PointCoords3D;
  byte MatrixOrder = 0;

  // --- Kinematics, graph and scratch state used across tabs (text-output owner) ---
  double MotionVx = 0, MotionVy = 0, MotionVz = 0;
  double MotionAx = 0, MotionAy = 0, MotionAz = 0;
  double MotionSpeed = 0, MotionAccel = 0, MotionATau = 0, MotionANorm = 0, MotionRadius = 0;
  double MotionTime = 0;
  BoundedString<6> FracNumText;
  BoundedString<6> FracDenText;
  CheckedArray<double, 0, 100> PointVx;
  CheckedArray<double, 0, 100> PointVy;
  CheckedArray<double, 0, 100> PointAx;
  CheckedArray<double, 0, 100> PointAy;
  CheckedArray<double, 0, 100> PointSpeed;
  CheckedArray<double, 0, 100> PointAccel;
  CheckedArray2<double, 1, 11, 1, 11> LinkOmega;
  CheckedArray2<double, 1, 11, 1, 11> LinkEpsilon;
  double AngleAlpha = 0, ArmLength = 0, PulleyGap = 0;
  CheckedArray<byte, 1, 8> BitRow;
  byte TreeLevels = 0, TreeLevels2 = 0;
  // --- end of the kinematics, graph and scratch state ---
};

/// The one instance of the shell's state.
extern ShellState gShell;

/// Restores every variable of every owner to its start-up value, then sets
/// the drawing defaults as the main window does. Test fixtures call it.
void ResetState();

/// The drawing defaults of main-window creation: LabelColor "\Brown",
/// BlockColor "\OliveGreen", HingeGap 1.5, ArrowSize 3.
void SetDrawingDefaults();

// The shared names, as every generator reads them.
/// Tab of the run, 1..11; 0 until known.
inline byte& ActiveTab = gShell.ActiveTab;
/// 1-based index of the problem in the tab's list; 0 when none is selected.
inline byte& ProblemIndex = gShell.ProblemIndex;
/// Difficulty level 1..10; some heads lower it for their run.
inline byte& Level = gShell.Level;
/// 0 problem sets, 1 exam tickets, 2 colloquium.
inline byte& ModeIndex = gShell.ModeIndex;
/// True in the exam-ticket and colloquium modes.
inline bool& TicketMode = gShell.TicketMode;
/// Named assignments: a student's name instead of the set number.
inline bool& NamedAssignmentsMode = gShell.NamedAssignmentsMode;
/// The document appends its answer files; its name gets the prefix "o".
inline bool& AnswersMode = gShell.AnswersMode;
/// Exam tickets carry a problem variant.
inline bool& TicketProblemMode = gShell.TicketProblemMode;
/// 1..n, the variant (or ticket) being written.
inline int& VariantIndex = gShell.VariantIndex;
/// Number of the first variant; variant i prints FirstVariantNo + i - 1.
inline int& FirstVariantNo = gShell.FirstVariantNo;
/// 1..40 from the window; in named mode the number of students.
inline int& VariantCount = gShell.VariantCount;
/// The set of random parameters ("Номер набора" of problems and tickets).
inline int& SetNumber = gShell.SetNumber;
/// The number of colloquium sheets ("Число листов"), kept apart from the set.
inline int& ColloquiumSheetCount = gShell.ColloquiumSheetCount;
/// The remembered 1-based list selection of each tab.
inline auto& SelectedProblem = gShell.SelectedProblem;
/// 0..99, the exam-question set.
inline int& QuestionSetNumber = gShell.QuestionSetNumber;
/// The date printed on tickets.
inline auto& ExamDate = gShell.ExamDate;
/// University and department texts printed on tickets.
inline auto& UniversityName = gShell.UniversityName;
inline auto& DepartmentName = gShell.DepartmentName;
inline int& UniversityIndex = gShell.UniversityIndex;
inline int& DepartmentIndex = gShell.DepartmentIndex;
/// Folder prefix of latex, dvips and the DVI viewer.
inline std::string& TexBinPath = gShell.TexBinPath;
/// Full path of the PostScript viewer.
inline std::string& GsViewPath = gShell.GsViewPath;
/// Lines 7 and 8 of the settings file as the teacher wrote them, saved back
/// as read, while TexBinPath / GsViewPath hold what starts instead: the
/// real place they were judged to lead to, or "" when they may not be
/// started. Empty when TexBinPath / GsViewPath is itself the text to save.
inline std::string& WrittenTexBinPath = gShell.WrittenTexBinPath;
inline std::string& WrittenGsViewPath = gShell.WrittenGsViewPath;

/// Parameters 1..7 of the current variant, each within 1..its bound.
inline byte& VariantParam1 = gShell.VariantParam1;
inline byte& VariantParam2 = gShell.VariantParam2;
inline byte& VariantParam3 = gShell.VariantParam3;
inline byte& VariantParam4 = gShell.VariantParam4;
inline byte& VariantParam5 = gShell.VariantParam5;
inline byte& VariantParam6 = gShell.VariantParam6;
inline int& VariantParam7 = gShell.VariantParam7;
/// Set by a variant entry whose parameters give a degenerate problem (a frame
/// that is nearly a mechanism, a figure folding onto itself). A newly drawn
/// set draws such a variant again; a stored set is used as it is.
inline bool& DrawRejected = gShell.DrawRejected;
/// Set by a variant entry whose page does not tell its problem apart: two
/// variants that set the same text here are one problem for a newly drawn
/// set (a graph drawn turned or numbered otherwise is the same graph).
/// Empty: the variant is compared as its page shows it.
inline std::string& DrawnProblem = gShell.DrawnProblem;
/// The loaded set: [variant 1..40][byte 1..9]; bytes 1..7 the parameters,
/// byte 8 the permutation key.
inline auto& VariantParamTable = gShell.VariantParamTable;
/// The active tab's bounds: row i (problem i) at 7(i-1) .. 7(i-1)+6.
inline auto& ProblemParamRanges = gShell.ProblemParamRanges;

/// The document's base name: name cut to 25 characters plus the level letter.
inline auto& OutputBaseName = gShell.OutputBaseName;
/// The problem-set document name before the level letter.
inline auto& DocumentName = gShell.DocumentName;
/// Full path of the set file in use.
inline std::string& SetFileName = gShell.SetFileName;
/// "otv/", the folder prefix of the \input lines.
inline std::string& AnswersDir = gShell.AnswersDir;
/// Path of the ticket-order file.
inline std::string& TicketFileName = gShell.TicketFileName;
/// "\textheight" in points: 735 for problem sets, 700 for the other modes.
inline int& TextHeightPt = gShell.TextHeightPt;
/// Width in points set by each head; a variant's box is 1.2 times as wide.
inline int& VariantBoxWidth = gShell.VariantBoxWidth;
/// Target picture size for figure fitting.
inline int& PictureWidth = gShell.PictureWidth;
inline int& PictureHeight = gShell.PictureHeight;
/// A tabular is open in the first / second answer file.
inline bool& AnswerTableOpen = gShell.AnswerTableOpen;
inline bool& AnswerTable2Open = gShell.AnswerTable2Open;
/// Side of the hanging-weight savebox; 8 before every head.
inline byte& WeightSize = gShell.WeightSize;
/// The weight savebox carries a label; true before every head.
inline bool& WeightLabelOn = gShell.WeightLabelOn;
/// Main-document pictures (and saveboxes) begun and not yet ended.
inline int& OpenPictures = gShell.OpenPictures;
/// First-answer-file pictures begun and not yet ended.
inline int& OpenPicturesAns = gShell.OpenPicturesAns;

/// Entry 1 the group line of the student list, entry k+1 the student of variant k.
inline auto& StudentNames = gShell.StudentNames;
inline byte& StudentLineCount = gShell.StudentLineCount;
/// The group line, leading blanks removed.
inline auto& GroupName = gShell.GroupName;
inline std::string& StudentListFileName = gShell.StudentListFileName;
/// The start folder whose settings file named StudentListFileName: such a
/// list is read only from inside it. Empty for a list the teacher chose.
inline std::string& StudentListFolder = gShell.StudentListFolder;
/// The two exam-question lists and their lengths.
inline auto& Questions1 = gShell.Questions1;
inline auto& Questions2 = gShell.Questions2;
inline byte& Question1Count = gShell.Question1Count;
inline byte& Question2Count = gShell.Question2Count;
/// Question numbers of tickets 1..32.
inline auto& TicketQuestion1 = gShell.TicketQuestion1;
inline auto& TicketQuestion2 = gShell.TicketQuestion2;
/// Colloquium questions by [section][number].
inline auto& ColloquiumQuestions = gShell.ColloquiumQuestions;
inline auto& ColloquiumSectionSize = gShell.ColloquiumSectionSize;
inline int& ColloquiumSectionCount = gShell.ColloquiumSectionCount;

/// Point coordinates of a figure, in picture units (0..100).
inline auto& PointX = gShell.PointX;
inline auto& PointY = gShell.PointY;
/// Colour command of labels.
inline std::string& LabelColor = gShell.LabelColor;
/// Colour command of blocks.
inline auto& BlockColor = gShell.BlockColor;
inline byte& ArrowSize = gShell.ArrowSize;
inline double& ArrowHeadLength = gShell.ArrowHeadLength;
inline double& HingeGap = gShell.HingeGap;
inline auto& JointKind = gShell.JointKind;
inline byte& BlockCentered = gShell.BlockCentered;
inline byte& HatchSlopeFlag = gShell.HatchSlopeFlag;
/// End of the last line drawn.
inline double& LastX = gShell.LastX;
inline double& LastY = gShell.LastY;
/// Label offsets; LabelDX is also the moment-symbol shift of the frame kit.
inline int& LabelDX = gShell.LabelDX;
inline int& LabelDY = gShell.LabelDY;
/// Picture units per unit of length.
inline double& DimScale = gShell.DimScale;
inline double& FigureSpanX = gShell.FigureSpanX;
inline double& FigureSpanY = gShell.FigureSpanY;
inline double& FitUnitScale = gShell.FitUnitScale;
inline double& FigureHeight = gShell.FigureHeight;
inline double& FramePictureHeight = gShell.FramePictureHeight;
inline auto& DistinctValues = gShell.DistinctValues;
inline int& DistinctCount = gShell.DistinctCount;
inline auto& BaseDigits = gShell.BaseDigits;
inline byte& AnsAbsFlag = gShell.AnsAbsFlag;
inline byte& DiagramEndValues = gShell.DiagramEndValues;
/// +1 or -1, the mirror signs of mirrored figures.
inline int& MirrorSignX = gShell.MirrorSignX;
inline int& MirrorSignY = gShell.MirrorSignY;

/// The shared linear solver's system: SolverMatrix x = SolverRhs.
inline auto& SolverMatrix = gShell.SolverMatrix;
inline auto& SolverRhs = gShell.SolverRhs;
inline auto& SolverRhsSaved = gShell.SolverRhsSaved;
/// 1 determinant, 0 permanent.
inline byte& DetPermFlag = gShell.DetPermFlag;
inline auto& InverseMatrix = gShell.InverseMatrix;
inline auto& PointCoords3D = gShell.PointCoords3D;
/// Order of the current square system or matrix.
inline byte& MatrixOrder = gShell.MatrixOrder;

// --- Kinematics, graph and scratch state used across tabs (text-output owner) ---
/// Velocity components of the current point: the inputs of the point-motion kit.
inline double& MotionVx = gShell.MotionVx;
inline double& MotionVy = gShell.MotionVy;
inline double& MotionVz = gShell.MotionVz;
/// Acceleration components of the current point: inputs of the point-motion kit.
inline double& MotionAx = gShell.MotionAx;
inline double& MotionAy = gShell.MotionAy;
inline double& MotionAz = gShell.MotionAz;
/// Speed of the current point (point-motion kit output).
inline double& MotionSpeed = gShell.MotionSpeed;
/// Acceleration magnitude (output); dynamics generators also keep scratch in it.
inline double& MotionAccel = gShell.MotionAccel;
/// Tangential and normal acceleration (outputs).
inline double& MotionATau = gShell.MotionATau;
inline double& MotionANorm = gShell.MotionANorm;
/// Radius of curvature, or -1 when there is none (output).
inline double& MotionRadius = gShell.MotionRadius;
/// The instant at which the current motion law is evaluated.
inline double& MotionTime = gShell.MotionTime;
/// Numerator and denominator texts of the last reduced motion fraction (6 characters).
inline auto& FracNumText = gShell.FracNumText;
inline auto& FracDenText = gShell.FracDenText;
/// Velocity components of each point of a plane mechanism.
inline auto& PointVx = gShell.PointVx;
inline auto& PointVy = gShell.PointVy;
/// Acceleration components of each point of a plane mechanism.
inline auto& PointAx = gShell.PointAx;
inline auto& PointAy = gShell.PointAy;
/// Speed and acceleration magnitude of each point of a plane mechanism.
inline auto& PointSpeed = gShell.PointSpeed;
inline auto& PointAccel = gShell.PointAccel;
/// Angular velocity / acceleration of the link through points i and j, [1..11][1..11].
inline auto& LinkOmega = gShell.LinkOmega;
inline auto& LinkEpsilon = gShell.LinkEpsilon;
/// Scratch reals reused by several tabs for their own quantities (an angle,
/// a lever arm, a gap); valid only within the run of the problem that set them.
inline double& AngleAlpha = gShell.AngleAlpha;
inline double& ArmLength = gShell.ArmLength;
inline double& PulleyGap = gShell.PulleyGap;
/// A shared row of binary digits [1..8], least significant first.
inline auto& BitRow = gShell.BitRow;
/// Rows and columns of the vertex grid of the graph-tab tree problems.
inline byte& TreeLevels = gShell.TreeLevels;
inline byte& TreeLevels2 = gShell.TreeLevels2;
// --- end of the kinematics, graph and scratch state ---
