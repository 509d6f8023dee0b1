#pragma once
#include <cstdint>
#include <string>

#include "glimworth/document/document_view.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/questions.h"

namespace glimworth {

// The commands that replace the open document. Each asks through questions
// and tells the window through view.

// Asks whether to save an unsaved document: AnswerNo at once when there is
// nothing to save; on Yes the document is saved, and a save that does not
// happen turns the answer into AnswerCancel. The answer is also kept in
// state.Dialogs.Answer; callers stop on AnswerCancel.
int16_t AskSaveChanges(EditorState& state, DocumentView& view, Questions& questions);

// Empties the document: no image, nothing to save, untitled, and none of the
// old document's title, author, hotspot, step order or partly opened file
// (so a save no longer asks about its left-out images). FileName stays; in
// request mode the binding (FileNamed) and so the caption stay too, so that
// Save still writes to the request's path.
void ResetDocument(EditorState& state, DocumentView& view);

// After the save question (Cancel ends it), a new untitled document of one
// image: useDefault 32 x 32 at 32 bits in icon mode; otherwise the format
// the user chooses in the format dialog (32 x 32 at 24 bits proposed;
// cancelling it changes nothing), compressed as chosen, in the present mode.
// showStartup shows the start dialog instead (through the view), which makes
// the document itself; a view without one asks the same way, proposing no
// compression, and makes an icon.
void NewDocument(EditorState& state, DocumentView& view, Questions& questions, bool useDefault, bool showStartup);

// The Close command: the default document, then, when the document is
// untitled, New (which asks again when the first question was cancelled).
void CloseDocument(EditorState& state, DocumentView& view, Questions& questions);

// Opens the file at fileName, or, when it is empty, the file the user picks
// in the open dialog (fileName then holds it). A floating selection is
// committed first. The path goes to the top of the recent-file list before
// the file is read. A read that fails shows the one message and leaves one
// blank 32 x 32 24-bit untitled image (in request mode the request's path
// and binding stay). A cursor file of several images opens as its first
// image, with a switchable notice that says so.
void OpenDocument(EditorState& state, DocumentView& view, Questions& questions, std::string& fileName);

} // namespace glimworth
