// The plane-motion question collection ("Кинематика" tab, problem 16,
// "Задачи на разные темы"): thirty fixed short questions, each with its
// figure, statement and symbolic answer; the first parameter picks the item.
// No answer table: each variant writes one line "{\bf    n.} answer \\ ".
#pragma once

void Kinematics16Head();
void Kinematics16Variant();
