// Parallel groups in named runs. A named document is named by the first six
// characters of the group and its set by the first four, so "ИВТ-21 а" and
// "ИВТ-21 б" write one document and "ИВТ-21" and "ИВТ-22" share one set. The
// names stay (stored files rely on them); what this guards is that nothing
// of another group is replaced unasked, and that a shared set is said.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/messages.h"
#include "shell/problemset.h"

/// The comment line that a named document carries: GroupMarkLine("ИВТ-21 а")
/// is "% Группа: ИВТ-21 а".
std::string GroupMarkLine(std::string_view group);

/// The group a document was written for, read from its mark; nullopt when
/// there is no such document or it carries no mark.
std::optional<std::string> DocumentGroup(const std::filesystem::path& document);

/// The group a set file was first drawn for, from the note beside it
/// ("dat1/5/ИВТ-.grp"); nullopt when there is none or it is damaged.
std::optional<std::string> SetGroup(const std::filesystem::path& set);

/// A named run's document that was written for another group.
struct GroupClash {
  std::filesystem::path document;  ///< the document about to be replaced
  std::string otherGroup;          ///< whose it is
  std::string group;               ///< the group of this run
};

/// The message for a clash: both groups and the ways on (rename the group;
/// in a batch run confirm with --replace-other-group, in the window answer
/// the question). window: the question's wording.
std::string GroupClashMessage(const GroupClash& clash, bool window);

/// A named problem set (any other run goes straight to RunProblemSet) that
/// replaces a document of another group only when replace(clash) says so;
/// nullopt when it does not. A set first drawn for another group adds a
/// message to notes (the two groups get the same problems); a set this run
/// draws is noted as this group's, beside it in "<set>.grp".
std::optional<ProblemSetResult> RunNamedProblemSet(
    const ProblemSetRequest& request, const RunEnvironment& env,
    const std::function<bool(const GroupClash&)>& replace, Messages& notes);
