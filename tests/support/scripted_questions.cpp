/*
 * Answers the Questions service from scripts a test queues beforehand. Each request is first
 * appended to asked_ and then answered from the front of the queue for its kind through Next.
 * Describe turns a recorded request into the one-line text used both by Transcript and by failure
 * messages. The queueing methods only push answers and return *this for chaining. An empty queue
 * fails the test but lets the run go on with a cautious answer, and the destructor fails the test
 * if any queued answer was never used.
 */
#include "support/scripted_questions.h"

#include <gtest/gtest.h>

namespace glimworth {
namespace {

// The visitor has one overload per alternative of Question, so std::visit does not compile if a
// request kind is added to the variant without a line here.
std::string Describe(const ScriptedQuestions::Question& question)
{
    struct {
        std::string operator()(const MessageBoxRequest& r) const { return "message box: " + r.Text; }
        std::string operator()(const MessageWindowRequest& r) const { return "message window " + r.Key + ": " + r.Text; }
        std::string operator()(const FileDialogRequest& r) const
        {
            // Any kind other than Open is described as a save dialog: with the title "Open", an
            // Open request gives "open dialog: Open".
            return (r.Kind == FileDialogKind::Open ? "open dialog: " : "save dialog: ") + r.Title;
        }
        std::string operator()(const FormatRequest&) const { return "format dialog"; }
        std::string operator()(const ColorDialogRequest& r) const { return "colour dialog: " + r.Title; }
        std::string operator()(const FolderDialogRequest& r) const { return "folder dialog: " + r.Title; }
        std::string operator()(const FontDialogRequest& r) const { return "font dialog: " + r.Title; }
        std::string operator()(const ChangeIconRequest& r) const
        {
            // File "a.dll" and index 3 give "change icon dialog: a.dll,3".
            return "change icon dialog: " + r.FileName + "," + std::to_string(r.Index);
        }
    } describe;
    return std::visit(describe, question);
}

// Takes the next queued answer, or fails the test and gives the cautious one.
template <typename Answer>
Answer Next(std::deque<Answer>& queue, const ScriptedQuestions::Question& question, Answer cautious)
{
    // ADD_FAILURE marks the test failed without stopping it, so the command under test carries on
    // with the cautious answer and later expectations still run.
    if (queue.empty()) {
        ADD_FAILURE() << "No scripted answer for " << Describe(question);
        return cautious;
    }
    // Answers are used first in, first out within one kind; the queues are separate, so the order
    // in which different kinds are queued does not matter.
    Answer answer = queue.front();
    queue.pop_front();
    return answer;
}

} // namespace

ScriptedQuestions::~ScriptedQuestions()
{
    // Sums what is left in all eight answer queues; asked_ is not counted.
    const auto unused = messageBoxAnswers_.size() + messageWindowReplies_.size() + fileDialogReplies_.size() +
                        formatAnswers_.size() + colorAnswers_.size() + folderAnswers_.size() + fontAnswers_.size() +
                        iconAnswers_.size();
    // A leftover answer means a question the test expected was never asked.
    EXPECT_EQ(unused, 0u) << "scripted answers were never asked for";
}

ScriptedQuestions& ScriptedQuestions::AnswerMessageBox(int16_t answer)
{
    messageBoxAnswers_.push_back(answer);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::PressInMessageWindow(int16_t button, bool doNotShowAgain)
{
    messageWindowReplies_.push_back({button, doNotShowAgain});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CloseMessageWindow()
{
    // An empty button stands for the window closed without pressing any button.
    messageWindowReplies_.push_back({std::nullopt, false});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseFile(const std::string& fileName, int filterIndex)
{
    fileDialogReplies_.push_back(FileDialogReply{fileName, filterIndex});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelFileDialog()
{
    fileDialogReplies_.push_back(std::nullopt);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseFormat(int16_t maxX, int16_t maxY, int16_t bitDepth, int16_t compressed,
                                                   bool useCurrentImage)
{
    // Cancelled is the first field and is set to false here, whereas a default FormatAnswer is
    // cancelled.
    formatAnswers_.push_back({false, maxX, maxY, bitDepth, compressed, useCurrentImage});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelFormat()
{
    // A default FormatAnswer has Cancelled true, so this queues a cancelled format dialog.
    formatAnswers_.push_back({});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseColor(int32_t color)
{
    colorAnswers_.push_back(color);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelColor()
{
    colorAnswers_.push_back(std::nullopt);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseFolder(const std::string& folder)
{
    folderAnswers_.push_back(folder);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelFolder()
{
    folderAnswers_.push_back(std::nullopt);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseFont(const FontChoice& font)
{
    fontAnswers_.push_back(font);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelFont()
{
    fontAnswers_.push_back(std::nullopt);
    return *this;
}

ScriptedQuestions& ScriptedQuestions::ChooseIcon(const std::string& fileName, int index)
{
    iconAnswers_.push_back(ChangeIconReply{fileName, index});
    return *this;
}

ScriptedQuestions& ScriptedQuestions::CancelChangeIcon()
{
    iconAnswers_.push_back(std::nullopt);
    return *this;
}

std::vector<std::string> ScriptedQuestions::Transcript() const
{
    std::vector<std::string> lines;
    for (const auto& question : asked_)
        lines.push_back(Describe(question));
    return lines;
}

int16_t ScriptedQuestions::MessageBox(const MessageBoxRequest& request)
{
    asked_.emplace_back(request);
    // The request is recorded before an answer is taken, so an unanswered question still shows in
    // Transcript and the failure message describes asked_.back(); the cautious answer is
    // AnswerCancel.
    return Next<int16_t>(messageBoxAnswers_, asked_.back(), AnswerCancel);
}

MessageWindowReply ScriptedQuestions::MessageWindow(const MessageWindowRequest& request)
{
    asked_.emplace_back(request);
    // The cautious answer is a value-initialised reply, which stands for a closed window.
    return Next<MessageWindowReply>(messageWindowReplies_, asked_.back(), {});
}

std::optional<FileDialogReply> ScriptedQuestions::FileDialog(const FileDialogRequest& request)
{
    asked_.emplace_back(request);
    return Next<std::optional<FileDialogReply>>(fileDialogReplies_, asked_.back(), std::nullopt);
}

void ScriptedQuestions::FormatDialog(FormatRequest& request)
{
    // The request is copied into asked_ before answers are written into it, so the record keeps it
    // as the caller passed it.
    asked_.emplace_back(request);
    // The cautious default has Cancelled true, so a missing answer behaves like Cancel.
    const FormatAnswer answer = Next<FormatAnswer>(formatAnswers_, asked_.back(), {});
    // AttributesCancel is always written; on cancel, the New fields keep whatever the caller had
    // put in them.
    request.AttributesCancel = answer.Cancelled;
    if (answer.Cancelled)
        return;
    request.NewMaxX = answer.MaxX;
    request.NewMaxY = answer.MaxY;
    request.NewBitDepth = answer.BitDepth;
    request.NewCompressed = answer.Compressed;
    request.UseCurrentImage = answer.UseCurrentImage;
}

std::optional<int32_t> ScriptedQuestions::ColorDialog(const ColorDialogRequest& request)
{
    asked_.emplace_back(request);
    return Next<std::optional<int32_t>>(colorAnswers_, asked_.back(), std::nullopt);
}

std::optional<std::string> ScriptedQuestions::FolderDialog(const FolderDialogRequest& request)
{
    asked_.emplace_back(request);
    return Next<std::optional<std::string>>(folderAnswers_, asked_.back(), std::nullopt);
}

std::optional<FontChoice> ScriptedQuestions::FontDialog(const FontDialogRequest& request)
{
    asked_.emplace_back(request);
    return Next<std::optional<FontChoice>>(fontAnswers_, asked_.back(), std::nullopt);
}

std::optional<ChangeIconReply> ScriptedQuestions::ChangeIconDialog(const ChangeIconRequest& request)
{
    asked_.emplace_back(request);
    return Next<std::optional<ChangeIconReply>>(iconAnswers_, asked_.back(), std::nullopt);
}

} // namespace glimworth
