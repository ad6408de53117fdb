// How a figure's letter sits on the drawing around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/free_place.h"

/// The cost of the first \scriptsize letter "$name$" (or a bare "name",
/// or an uncoloured number such as a dimension's "20") in
/// text, as the free-place finder sees it on its picture without the
/// letter: 0 when no stroke runs through it or close by; nullopt when the
/// picture holds no such letter. Reading with another text as one word is
/// left to the figure check and not counted.
std::optional<double> LetterCostOnItsPicture(const std::string& text, const std::string& name);

/// The same for the first "\put(x,y){content}" of text, content as given
/// (a macro of the document written out, "\small $O$" for "\sO").
std::optional<double> PutCostOnItsPicture(const std::string& text, const std::string& content);

/// How many texts the first "\put(x,y){content}" of text reads with as one
/// word (GlyphsRunTogether) on its own picture (the last one begun before
/// it; text may hold a head whose saveboxes it uses); nullopt when there is
/// none.
std::optional<int> PutWordsOnItsPicture(const std::string& text, const std::string& content);

/// What the first "\put(x,y){content}" of text meets on its own picture
/// (the last one begun before it; text may hold a head whose saveboxes it
/// uses), item by item; nullopt when there is none.
/// `italicOverhangEm`: the text's leading letter is a math italic whose ink
/// reaches that much past its box (WithItalicOverhang).
std::optional<PlaceCostParts> PutPartsOnItsPicture(const std::string& text, const std::string& content,
                                                   double italicOverhangEm = 0);

/// The same for every "\put(x,y){content}" of text, in the order written,
/// each judged on its own picture without itself.
std::vector<PlaceCostParts> EveryPutPartsOnItsPicture(const std::string& text, const std::string& content);
