/*
 * Drives ImportImageCommand against a real PNG written to a temporary folder. The command commits
 * any floating selection, asks for a file, and floats the picture at the top-left corner,
 * converted to the image's depth, while a working window is shown and then hidden.
 * ScriptedQuestions supplies the file choice, cancel or message-box answer, and RecordingView
 * records the window's state.
 */
#include <QImage>

#include "document/command_fixture.h"
#include "glimworth/canvas/selection/import_command.h"
#include "glimworth/canvas/tools/tool.h"
#include "glimworth/services/colour_procedures.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
struct Importing : ::testing::Test {
    EditorState state;
    RecordingView view;
    CanvasView canvas;
    ScriptedQuestions questions;
    TempFolder folder;

    // Starts with no images, so each test adds the one image it needs.
    void SetUp() override { state.Document.ClearImages(); }
    // A 4 x 2 PNG: orange, half-transparent blue, transparent, grey; then white.
    std::string Picture()
    {
        // Pixel (1, 0) has alpha 100, which a 32-bit image keeps as transparency 155, and pixel
        // (2, 0) has alpha 0.
        QImage picture(4, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(255, 255, 255, 255));
        picture.setPixel(0, 0, qRgba(250, 140, 20, 255));
        picture.setPixel(1, 0, qRgba(0, 0, 255, 100));
        picture.setPixel(2, 0, qRgba(0, 0, 0, 0));
        picture.setPixel(3, 0, qRgba(100, 100, 100, 255));
        const std::string path = folder.File("picture.png");
        EXPECT_TRUE(picture.save(QString::fromStdString(path)));
        return path;
    }
    int32_t Floating(int x, int y, int plane = 0) const { return state.Sel.SelPixels.at(x, y, plane); }
};
} // namespace

TEST_F(Importing, TheFloatingPictureTakesTheImagesDepth)
{
    const std::string path = Picture();
    ASSERT_TRUE(state.Document.AddImage(15, 15, 4, 0));
    state.Document.Saved = true;
    questions.ChooseFile(path);
    ImportImageCommand(state, view, canvas, questions, nullptr);
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"open dialog: Import Image"});
    ASSERT_TRUE(state.Sel.Selected);
    EXPECT_EQ(state.Sel.SelLeft, 0);
    EXPECT_EQ(state.Sel.SelTop, 0);
    ASSERT_EQ(state.Sel.SelMaxX, 3);
    for (int y = 0; y <= 1; ++y)
        for (int x = 0; x <= 3; ++x) {
            const int32_t color = Floating(x, y);
            // At four bits every cell is either transparent or a colour that GetNearest16Color
            // maps to itself.
            EXPECT_TRUE(color == TransparentColor || color == GetNearest16Color(color)) << x << "," << y;
            EXPECT_EQ(Floating(x, y, 1), 0);
        }
    EXPECT_EQ(Floating(2, 0), TransparentColor);
    // The working window opens once and closes once.
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false}));
    EXPECT_GE(view.SelectionDraws, 1);
    EXPECT_EQ(state.Drawing.ToolIndex, static_cast<int>(Tool::Select));
    // The picture only floats, so image 0 still holds its initial transparent cell at (0, 0).
    EXPECT_EQ(state.Document.Pixel(0, 0, 0, 0), TransparentColor) << "the image waits for the commit";
}

TEST_F(Importing, AnAlphaImageKeepsThePicturesTransparency)
{
    const std::string path = Picture();
    ASSERT_TRUE(state.Document.AddImage(15, 15, 32, 0));
    questions.ChooseFile(path);
    ImportImageCommand(state, view, canvas, questions, nullptr);
    ASSERT_TRUE(state.Sel.Selected);
    EXPECT_EQ(Floating(0, 0), RGB(250, 140, 20));
    EXPECT_EQ(Floating(1, 0), RGB(0, 0, 255));
    // Transparency is 255 minus the picture's alpha: 255 - 100 = 155.
    EXPECT_EQ(Floating(1, 0, 1), 255 - 100);
}

TEST_F(Importing, AFloatingSelectionIsCommittedFirstAndCancelStopsThere)
{
    ASSERT_TRUE(state.Document.AddImage(15, 15, 32, 0));
    state.Sel.ResizeBuffer(0, 0);
    state.Sel.SelPixels.at(0, 0, 0) = RGB(1, 2, 3);
    state.Sel.SelLeft = 5;
    state.Sel.SelTop = 6;
    state.Sel.Selected = true;
    questions.CancelFileDialog();
    ImportImageCommand(state, view, canvas, questions, nullptr);
    // Cancelling the file dialog still leaves the float committed at (5, 6), and the working
    // window is never shown.
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(state.Document.Pixel(0, 5, 6, 0), RGB(1, 2, 3));
    EXPECT_TRUE(view.WorkingShown.empty());

    // A file that is not a picture brings a message box, and the working window is still closed
    // afterwards.
    questions.ChooseFile(folder.Write("broken.png", "not a picture")).AnswerMessageBox(AnswerOK);
    ImportImageCommand(state, view, canvas, questions, nullptr);
    EXPECT_FALSE(state.Sel.Selected);
    EXPECT_EQ(view.WorkingShown, (std::vector<bool>{true, false})) << "closed after the failure too";
}
