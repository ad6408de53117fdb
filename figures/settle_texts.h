// The last pass over the figures of a written variant: a text that a stroke
// crosses, or that ink or another text lies under, moves to the nearest
// clear place beside where it was written, as long as it stays by the same
// point. Generators that write their labels at fixed offsets get the same
// care as those that ask the free-place finder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// One change of a document: document[begin, end) becomes `text`.
struct TextEdit {
  std::size_t begin = 0, end = 0;
  std::string text;
};

/// The moves of the texts in every outermost picture that begins in
/// document[from, end): the new "(x,y)" of each moved "\put(x,y){...}", in
/// document order. A text is moved only when it is crossed or touched (a
/// stroke through a glyph's box, ink or a text under it), the new place is
/// clear and within the picture, and the point mark or stroke end nearest
/// to it stays the same. Texts in saved boxes, repeated by \multiput or
/// tied to a leader stay.
std::vector<TextEdit> SettleTexts(std::string_view document, std::size_t from);

/// The same, for a pass run again over the document it edited: `moved`
/// holds, for each outermost picture from `from` in order, whether the
/// last pass moved a text in it (empty before the first pass), and is set
/// to that for this pass. A picture where nothing moved is not read again:
/// the edits change only other texts' places, and nothing else it is
/// judged by.
std::vector<TextEdit> SettleTexts(std::string_view document, std::size_t from,
                                  std::vector<bool>& moved);

/// document[from, end) with the edits (all at or after `from`, in order)
/// made.
std::string EditedTail(std::string_view document, std::size_t from,
                       const std::vector<TextEdit>& edits);

/// The whole "\put(x,y){...}" of the document whose "(x,y)" the edit
/// replaces, as written before it: "\put(46,50){$A$}".
std::string_view MovedPut(std::string_view document, const TextEdit& edit);
