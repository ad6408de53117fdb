// The mechanism catalogue ("Динамика" tab, problem 30, "Уравнение Лагранжа
// для системы с одной степенью свободы"): one of 126 prepared mechanisms
// drawn beside its statement, with the task of writing its equation of motion.
#pragma once

#include <string>

#include "shell/state.h"
#include "shell/texout/writers.h"

/// Inputs the catalogue's savebox file and cites the textbook (nothing in
/// ticket mode); "\input{kolco.txt}" has no line end of its own, so the
/// reference follows on its line. VariantBoxWidth := 370. No answer table.
void Dynamics30Head();

/// One variant: the figure of mechanism p1 (options from VariantParam2..7),
/// its statement, and the task sentence naming the generalized coordinate,
/// which ends in CoordinateName, a line with its symbol and "}%%". Every
/// variant starts from the start-up drawing state (LabelColor, BlockColor,
/// HingeGap, ArrowSize) with BlockCentered := 1, so a figure never depends
/// on the figures drawn before it.
void Dynamics30Variant(byte p1, byte p2, byte p3, byte p4, byte p5, byte p6);

/// The symbol line after the task sentence: " $x$. ", " $y$. ",
/// " $\varphi$. ", or "" for the mechanisms whose coordinate words carry the
/// symbol themselves (67, 70). p7 is VariantParam7.
std::string CoordinateSymbol(int p1, int p4, int p5, int p7);

/// A moment arrow placed from one of two saveboxes: sel 1 puts firstBox at
/// point firstPoint, sel 2 puts secondBox at point secondPoint, any other
/// sel nothing. Names are cut to 35 characters.
/// DrawMomentArrowLabel(2, 1, 3, "rmomentm", "rmomentp") with point 3 at
/// (5, 6) writes "\put(5,6){\usebox{\rmomentp}}".
void DrawMomentArrowLabel(int sel, int firstPoint, int secondPoint, Txt firstBox, Txt secondBox);
