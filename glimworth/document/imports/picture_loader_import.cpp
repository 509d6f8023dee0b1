/*
 * Loads a BMP, GIF or JPEG through LoadPicture, capped at MaxImportPixels, checks it against the
 * import buffer, asks about a large picture, then copies it column by column into the selection's
 * colour plane. Events are pumped once per column, and the progress bar gains share / width for
 * each column.
 */
#include "glimworth/document/imports/picture_loader_import.h"

#include <QImage>

#include "glimworth/document/imports/import_limits.h"
#include "glimworth/document/imports/picture_file.h"
#include "glimworth/document/pixel_slab.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/language.h"
#include "glimworth/services/message_box.h"

namespace glimworth {

namespace {
constexpr int LargestUnquestionedSide = 520;

bool AgreesToLargePicture(std::string& messagesXml, Questions& questions)
{
    const std::string text = GetLangString(
        "Messages", "ImportPicture",
        "You are importing a very large image.  It is reccomended that you import pictures less than 500 x 500.  "
        "Continue?");
    // Any answer other than AnswerNo counts as agreeing.
    return ShowMessage(messagesXml, questions, "ImportPicture", text, false, 0, AnswerOK, true,
                       "Tarnwick Glimworth", false) != AnswerNo;
}
} // namespace

PictureLoadOutcome ImportWithPictureLoader(Selection& selection, std::string& messagesXml, Questions& questions,
                                           DocumentView& view, const std::string& picturePath,
                                           ProgressBarControl* progressBar, double share)
{
    view.SetStatusText(GetLangString("Constants", "ImportingImage", "Importing Image..."));
    // A null image from LoadPicture stays null after the conversion, so the isNull check below
    // covers a failed load too.
    const QImage picture = LoadPicture(picturePath, MaxImportPixels).convertToFormat(QImage::Format_ARGB32);
    const int width = picture.width();
    const int height = picture.height();
    if (picture.isNull() || !FitsImportBuffer(width, height))
        return PictureLoadOutcome::Failed;
    if ((width > LargestUnquestionedSide || height > LargestUnquestionedSide) && !AgreesToLargePicture(messagesXml, questions)) {
        view.SetStatusText("");
        return PictureLoadOutcome::Declined;
    }

    // ResizeBuffer takes the last index, not the size: a picture 600 wide gives 599.
    selection.ResizeBuffer(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1));
    view.SetBusy(true);
    // For example share 30 over 600 columns gives 0.05 per column.
    const double step = share / width;
    for (int x = 0; x < width; ++x) {
        view.PumpEvents();
        // A step that would reach the maximum is skipped rather than clamped, so the bar stays
        // below its maximum.
        if (progressBar && progressBar->Value() + step < progressBar->Maximum())
            progressBar->SetValue(progressBar->Value() + step);
        for (int y = 0; y < height; ++y) {
            const QRgb pixel = picture.pixel(x, y);
            // A picture box would show the pixel over its black background.
            const QRgb shown = qPremultiply(pixel);
            // Only the colour plane is written here; any pixel at alpha 0 becomes TransparentColor
            // whatever its RGB, and a half-transparent red (255, 0, 0) at alpha 128 is stored as
            // about (128, 0, 0).
            selection.SelPixels.at(x, y, PixelSlab::ColourPlane) =
                qAlpha(pixel) == 0 ? TransparentColor : RGB(qRed(shown), qGreen(shown), qBlue(shown));
        }
    }
    view.SetBusy(false);
    view.SetStatusText("");
    return PictureLoadOutcome::Imported;
}

} // namespace glimworth
