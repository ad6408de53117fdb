// Reads formulas as the documents print them and evaluates them, so the
// dynamics tests can check a printed answer or force against a numerical
// solution of the stated motion.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Values of the letters of a formula. A letter is named as written without
/// braces and blanks: "v_0", "v_max" for v_{max}, "v^*", "alpha" for \alpha,
/// "x'" for \dot x, "q_1'" for \dot q_1.
using TexVars = std::map<std::string, double>;
/// Named formulas: "A" -> "(m_1-m_2)g-F". A letter missing from the values is
/// looked up here and evaluated in its turn.
using TexDefs = std::map<std::string, std::string>;

/// The value of a formula: + - / and \cdot, products by juxtaposition (left to
/// right with /: "m/R(a)" is (m/R)·a), factorials n!, powers ^x and ^{...}, \frac, \sqrt,
/// \sqrt[n] (real for an odd n), \sin \cos \tg \ctg \ln \exp \arcsin (with a bracket or a product
/// as the argument: "\cos kt", a power after the name: "\sin^2\varphi"),
/// e^{...}, \pi, the spacing commands. Throws std::runtime_error naming what
/// it cannot read or a letter it has no value for.
double EvalTex(std::string_view formula, const TexVars& vars, const TexDefs& defs = {});

/// The formulas "name=value" of the math pieces $...$ of a text, the name as
/// written ("S_\alpha", "\Delta h", "N_1") and the value without a closing
/// "," or ".".
TexDefs TexEquations(std::string_view text);

/// The pieces of a bracket list at its top level: "(3,-\dot y^2,0)" gives
/// "3", "-\dot y^2", "0".
std::vector<std::string> TexTuple(std::string_view bracketed);
