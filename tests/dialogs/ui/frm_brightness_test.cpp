/*
 * Drives the image adjustment dialog against a 4×3 selection buffer and checks how it rewrites
 * that buffer. The fixture fills SelPixels and copies it to `original`. Run opens the dialog
 * modally, lets WhenModal perform scripted actions while it is up, and reports Kept. The tests
 * compare SelPixels and SelBackup with `original` to show that each change is recomputed from the
 * backup and that Cancel and Escape restore it.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "canvas/buffer_fixtures.h"
#include "glimworth/dialogs/ui/frm_brightness.h"
#include "glimworth/services/colour_procedures.h"
#include "support/ui/modal.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

class AdjustDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Column 3 is transparent with alpha 0. Every other cell is RGB(40x, 60y, 90) with alpha
        // 10x, so cell (1, 1) starts as RGB(40, 60, 90) with alpha 10.
        selection.SelPixels = MakeBuffer(4, 3, [](int x, int y) {
            return x == 3 ? Cell{TransparentColor, 0} : Cell{RGB(40 * x, 60 * y, 90), 10 * x};
        });
        original = selection.SelPixels;
    }
    // Opens the dialog modally on a buffer of the given depth, runs `act`
    // once it is up; whether the changes were kept.
    bool Run(int16_t depth, const std::function<void(frmBrightness&)>& act)
    {
        // The redraw callback only counts its calls, so tests can check how many changes asked for
        // a repaint.
        frmBrightness dialog(nullptr, selection, depth, false, [this] { ++redraws; });
        // The action is registered before exec, which does not return until the action closes the
        // dialog.
        WhenModal<frmBrightness>(act);
        dialog.exec();
        return dialog.Kept();
    }

    Selection selection;
    PixelBuffer original;
    int redraws = 0;
};

} // namespace

TEST_F(AdjustDialog, SlidersStartNeutralAndAlphaNeedsThirtyTwoBits)
{
    // Constructing at depth 24 already takes the backup and sets up the controls, without exec.
    frmBrightness dialog(nullptr, selection, 24, false, {});
    EXPECT_EQ(dialog.windowTitle(), "Adjust Image");
    for (QSlider* slider : {dialog.sldBrightness, dialog.sldContrast, dialog.sldGamma, dialog.sldSat}) {
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), 100);
        EXPECT_EQ(slider->value(), 50);
        EXPECT_EQ(slider->pageStep(), 5);
        EXPECT_EQ(slider->tickInterval(), 10);
    }
    EXPECT_TRUE(dialog.optAll->isChecked());
    // The alpha channel option is enabled only for a 32-bit buffer.
    EXPECT_FALSE(dialog.optAlpha->isEnabled());
    EXPECT_TRUE(frmBrightness(nullptr, selection, 32, false, {}).optAlpha->isEnabled());
    EXPECT_EQ(selection.SelBackup, original) << "the backup is taken on opening";
    EXPECT_EQ(selection.SelPixels, original) << "nothing changes until a slider moves";
}

TEST_F(AdjustDialog, EveryChangeRebuildsTheBufferFromTheBackup)
{
    const bool kept = Run(32, [this](frmBrightness& dialog) {
        dialog.sldBrightness->setValue(60);
        // Brightness 60 adds 50 to each channel here, so (40, 60, 90) becomes (90, 110, 140), and
        // alpha 10 is untouched.
        EXPECT_EQ(At(selection.SelPixels, 1, 1), (Cell{RGB(90, 110, 140), 10}));
        dialog.sldContrast->setValue(20);
        dialog.optRed->setChecked(true);
        // With only red chosen, green keeps the backup's 60 even though contrast is 20.
        EXPECT_EQ(GetGreen(selection.SelPixels.at(1, 1, 0)), 60) << "green as in the backup";
        dialog.sldContrast->setValue(50);
        dialog.sldBrightness->setValue(50);
        // Returning both sliders to 50 must give the original exactly, which shows each step
        // starts again from the backup.
        EXPECT_EQ(selection.SelPixels, original) << "back to neutral, nothing accumulated";
        dialog.optAlpha->setChecked(true);
        EXPECT_EQ(selection.SelPixels, original);
        dialog.sldSat->setValue(10);
        dialog.cmdOK->click();
    });
    EXPECT_TRUE(kept);
    // Seven changes (two brightness moves, two contrast moves, two channel choices and one
    // saturation move) give seven redraws, and OK adds none.
    EXPECT_EQ(redraws, 7);
    EXPECT_EQ(selection.SelPixels, original) << "saturation leaves the transparency as it is";
}

TEST_F(AdjustDialog, CancelAndEscapePutTheBackupBackAndTheCloseBoxKeeps)
{
    const auto change = [](frmBrightness& dialog) {
        dialog.sldGamma->setValue(90);
        dialog.sldSat->setValue(0);
    };
    EXPECT_FALSE(Run(32, [&](frmBrightness& dialog) {
        change(dialog);
        dialog.cmdCancel->click();
    }));
    EXPECT_EQ(selection.SelPixels, original);

    EXPECT_FALSE(Run(32, [&](frmBrightness& dialog) {
        change(dialog);
        PressKey(dialog, Qt::Key_Escape);
    }));
    EXPECT_EQ(selection.SelPixels, original);

    EXPECT_TRUE(Run(32, [&](frmBrightness& dialog) {
        change(dialog);
        dialog.close();
    }));
    EXPECT_NE(selection.SelPixels, original);
    // The transparent column keeps its colour and zero alpha after the gamma and saturation
    // changes are kept.
    EXPECT_EQ(At(selection.SelPixels, 3, 0), (Cell{TransparentColor, 0}));
}

TEST_F(AdjustDialog, LowDepthsGetTheirColours)
{
    Run(1, [](frmBrightness& dialog) {
        dialog.sldBrightness->setValue(70);
        dialog.cmdOK->click();
    });
    // At depth 1, every cell outside the transparent column must end as pure black or pure white.
    EXPECT_TRUE(EveryCell(selection.SelPixels, [](int x, int, const Cell& cell) {
        return x == 3 || cell.Colour == RGB(0, 0, 0) || cell.Colour == RGB(255, 255, 255);
    }));
}
