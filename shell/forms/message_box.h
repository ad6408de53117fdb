// The window side of the message channel: each message in an information box.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "shell/messages.h"

class QWidget;

/// Shows one message in an information box with an OK button. Tests put a
/// recorder here so that no box waits for a click.
using MessageSink = std::function<void(QWidget* parent, const std::string& text)>;
MessageSink& MessageBoxSink();

/// Asks a question with the buttons "Да" and "Нет" ("Нет" the default);
/// true for "Да". Tests put an answer here.
using QuestionSink = std::function<bool(QWidget* parent, const std::string& text)>;
QuestionSink& QuestionBoxSink();

/// Asks a question answered by two buttons that say what each keeps (first,
/// second; second the default); true for first. Tests put an answer here.
using ChoiceSink = std::function<bool(QWidget* parent, const std::string& text,
                                      const std::string& first, const std::string& second)>;
ChoiceSink& ChoiceBoxSink();

/// Asks for the file to keep a list in: a save dialog titled title that
/// starts in startDir; empty when cancelled. Tests put an answer here.
using SaveFileSink = std::function<std::filesystem::path(
    QWidget* parent, const std::filesystem::path& startDir, const std::string& title)>;
SaveFileSink& SaveListFileSink();

/// Shows every message in order and empties the list.
void ShowMessages(QWidget* parent, Messages& messages);
