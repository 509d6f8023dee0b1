/*
 * Exercises the selection's clipboard round trip. A private block must decode back to exactly the
 * same cells or be rejected whole, and other programs get a PNG composited over white.
 * ClipboardPicture prefers the block and otherwise reads a foreign picture as opaque cells. The
 * paste tests drive Paste through a fixture that can float a one-cell selection first. They then
 * check that it was committed, where the pasted cells land, and what ScriptedQuestions recorded
 * when a picture is too large or very large.
 */
#include <QBuffer>
#include <QtEndian>

#include "canvas/canvas_fixture.h"
#include "glimworth/canvas/selection/clipboard_data.h"
#include "glimworth/canvas/selection/paste.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/xml_store.h"
#include "support/scripted_questions.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {
// A 3 x 2 selection with every kind of cell.
PixelBuffer Sample()
{
    // The arguments are the largest indexes, so (2, 1) gives three columns and two rows. Plane 0
    // holds colours and plane 1 transparencies, where 255 is fully see-through and 0 opaque.
    PixelBuffer cells(2, 1);
    const int32_t colours[] = {Red, TransparentColor, InverseColor, RGB(1, 2, 3), White, RGB(0, 0, 255)};
    const int32_t transparencies[] = {128, 0, 0, 255, 0, 7};
    for (int i = 0; i < 6; ++i) {
        // Cells fill row by row: i = 4 lands at (1, 1) with White and transparency 0, and i = 5 at
        // (2, 1) with blue and 7.
        cells.at(i % 3, i / 3, 0) = colours[i];
        cells.at(i % 3, i / 3, 1) = transparencies[i];
    }
    return cells;
}

QByteArray Png(const QImage& picture)
{
    QByteArray bytes;
    // The QBuffer writes straight into bytes, so the PNG ends up in memory and no file is touched.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

std::unique_ptr<QMimeData> PictureData(const QImage& picture)
{
    auto data = std::make_unique<QMimeData>();
    // Only a PNG is offered, so a reader finds no private block and must treat this as a foreign
    // picture.
    data->setData("image/png", Png(picture));
    return data;
}

// Overwrites four bytes at offset with a little-endian value, which lets a test forge one header
// or cell field of an encoded block or a bitmap.
void PutInt(QByteArray& block, qsizetype offset, int32_t value) { qToLittleEndian<int32_t>(value, block.data() + offset); }

struct PasteFixture : CanvasFixture {
    ScriptedQuestions questions;
    // Wraps the MIME data in ClipboardPicture and pastes it into the fixture's editor state, with
    // any question answered from the scripted answers.
    void PasteFrom(const QMimeData& data) { Paste(state, questions, view, canvas, ClipboardPicture(&data)); }
    void Float(int32_t color)
    {
        // A zero-sized resize leaves one cell, floated at (2, 2), so a test can see whether a
        // paste commits it into the image first.
        state.Sel.ResizeBuffer(0, 0);
        state.Sel.SelPixels.at(0, 0, 0) = color;
        state.Sel.SelLeft = 2;
        state.Sel.SelTop = 2;
        state.Sel.Selected = true;
    }
};
} // namespace

TEST(ClipboardBlock, CarriesEveryCellExactly)
{
    const PixelBuffer cells = Sample();
    const std::optional<PixelBuffer> back = DecodeSelectionBlock(EncodeSelectionBlock(cells));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, cells);
}

TEST(ClipboardBlock, ADamagedBlockCountsAsAbsent)
{
    const QByteArray sound = EncodeSelectionBlock(Sample());
    // As the offsets below imply, the block starts with a magic and holds sizes at bytes 6 and 10.
    // From byte 14 come the six colours, with the six transparencies 24 bytes later.
    const qsizetype cellsAt = 14;
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> damage;
    };
    const Case cases[] = {
        {"cut short", [](QByteArray& b) { b.chop(1); }},
        {"one byte more", [](QByteArray& b) { b.append('\0'); }},
        {"another magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"no width", [](QByteArray& b) { PutInt(b, 6, 0); }},
        {"a width beyond the buffer", [](QByteArray& b) { PutInt(b, 6, 40000); }},
        {"a size that disagrees", [](QByteArray& b) { PutInt(b, 10, 3); }},
        {"a colour above RGB", [&](QByteArray& b) { PutInt(b, cellsAt, 0x1000000); }},
        {"an unknown special colour", [&](QByteArray& b) { PutInt(b, cellsAt, -5); }},
        {"a transparency above 255", [&](QByteArray& b) { PutInt(b, cellsAt + 6 * 4, 256); }},
        {"a negative transparency", [&](QByteArray& b) { PutInt(b, cellsAt + 6 * 4, -1); }},
        {"empty", [](QByteArray& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so one damage never masks another.
        QByteArray block = sound;
        c.damage(block);
        EXPECT_FALSE(DecodeSelectionBlock(block)) << c.what;
    }
}

TEST(ClipboardBlock, OtherProgramsSeeTheSelectionOverWhite)
{
    const QImage composite = CompositeOverWhite(Sample());
    ASSERT_EQ(composite.size(), QSize(3, 2));
    // Red at transparency 128 is mixed about half with white. Cells that are transparent, inverse
    // or at transparency 255 all show as plain white.
    const int32_t lightRed = BlendColors(Red, White, 128);
    EXPECT_EQ(composite.pixel(0, 0), qRgb(GetRed(lightRed), GetGreen(lightRed), GetBlue(lightRed)));
    EXPECT_EQ(composite.pixel(1, 0), qRgb(255, 255, 255)) << "transparent";
    EXPECT_EQ(composite.pixel(2, 0), qRgb(255, 255, 255)) << "inverse";
    EXPECT_EQ(composite.pixel(0, 1), qRgb(255, 255, 255)) << "fully transparent";

    const std::unique_ptr<QMimeData> data = SelectionMimeData(Sample());
    EXPECT_TRUE(data->hasFormat(SelectionMimeType));
    // The clipboard carries both the private block and this PNG, and the PNG is exactly the
    // composite above.
    EXPECT_EQ(QImage::fromData(data->data("image/png")), composite);
}

TEST(ClipboardPicture, PrefersTheOwnBlockAndReadsForeignPicturesOpaque)
{
    const std::unique_ptr<QMimeData> own = SelectionMimeData(Sample());
    EXPECT_TRUE(ClipboardOffersPicture(own.get()));
    EXPECT_EQ(ClipboardPicture(own.get()).Cells(), Sample());

    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 128));
    picture.setPixel(1, 0, qRgba(0, 0, 255, 0));
    const std::unique_ptr<QMimeData> foreign = PictureData(picture);
    // A block that fails to decode is ignored and the PNG is read instead.
    foreign->setData(SelectionMimeType, "GWSEL1 damaged"); // counts as absent
    const ClipboardPicture clip(foreign.get());
    EXPECT_EQ(clip.Size(), QSize(2, 1));
    const std::optional<PixelBuffer> cells = clip.Cells();
    ASSERT_TRUE(cells);
    // Alpha 128 becomes transparency 255 - 128 = 127, blended over white, and alpha 0 becomes
    // plain white. Every cell's transparency is 0, opaque.
    EXPECT_EQ(cells->at(0, 0, 0), BlendColors(Red, White, 127)) << "alpha over white";
    EXPECT_EQ(cells->at(1, 0, 0), White);
    EXPECT_EQ(cells->at(0, 0, 1), 0);

    QMimeData text;
    text.setText("not a picture");
    EXPECT_FALSE(ClipboardOffersPicture(&text));
    EXPECT_FALSE(ClipboardPicture(&text).Present());
    // A null pointer is answered as no picture.
    EXPECT_FALSE(ClipboardOffersPicture(nullptr));
}

TEST_F(PasteFixture, CopyAndPasteBringBackEveryCellAtTheCorner)
{
    Image(8, 8, 32, White);
    Float(Red);
    PasteFrom(*SelectionMimeData(Sample()));
    // The one-cell float was written into the image before the paste replaced the selection.
    EXPECT_EQ(Color(2, 2), Red) << "the floating selection was committed first";
    const Selection& sel = state.Sel;
    EXPECT_TRUE(sel.Selected);
    // The pasted cells float at the top-left corner with the sample's size and cells, the tool
    // switches to Select, and no question is asked.
    EXPECT_EQ(sel.SelLeft, 0);
    EXPECT_EQ(sel.SelTop, 0);
    EXPECT_EQ(sel.SelMaxX, 2);
    EXPECT_EQ(sel.SelMaxY, 1);
    EXPECT_EQ(sel.SelPixels, Sample());
    EXPECT_EQ(canvas.Tools, std::vector<Tool>{Tool::Select});
    EXPECT_FALSE(state.Document.Saved) << "a paste changes the document at every depth";
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(PasteFixture, PastingIntoSixteenColoursReducesThePicture)
{
    Image(8, 8, 4, White);
    QImage picture(1, 1, QImage::Format_RGB32);
    picture.fill(qRgb(250, 10, 10));
    PasteFrom(*PictureData(picture));
    // At four bits the picture's colours are mapped to the sixteen, so (250, 10, 10) comes out as
    // Red.
    EXPECT_EQ(state.Sel.SelPixels.at(0, 0, 0), Red);
}

TEST_F(PasteFixture, APictureTooLargeIsRefusedBeforeAnythingChanges)
{
    Image(8, 8, 32, White);
    Float(Red);
    // A bitmap whose header names 40000 x 1 pixels; its size is all that is read.
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "BMP");
    // Byte 18 of a BMP file is the width field of its info header. Only that field is enlarged, so
    // the pixel data stays one pixel.
    PutInt(bitmap, 18, 40000);
    QMimeData data;
    data.setData("image/bmp", bitmap);
    questions.AnswerMessageBox(AnswerOK);
    PasteFrom(data);
    // The refusal comes before the float is committed: the selection still floats, the image cell
    // under it stays white and no snapshot is taken.
    EXPECT_EQ(questions.Transcript(), std::vector<std::string>{"message box: This picture is too large to paste."});
    EXPECT_TRUE(state.Sel.Selected) << "nothing was committed";
    EXPECT_EQ(Color(2, 2), White);
    EXPECT_TRUE(state.Undo.Undo.Empty());
}

TEST_F(PasteFixture, AVeryLargePictureAsksFirst)
{
    Image(8, 8, 32, White);
    Float(Red);
    questions.PressInMessageWindow(AnswerNo);
    // 331 x 10 brings the question even though 330 x 330, with far more cells, does not, so the
    // limit turns on the width rather than the area.
    PasteFrom(*PictureData(QImage(331, 10, QImage::Format_RGB32)));
    ASSERT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 1u);
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>()[0].Key, "PastePicture");
    // Answering No cancels the paste but not the commit that came before the question.
    EXPECT_FALSE(state.Sel.Selected) << "No keeps the commit and pastes nothing";
    EXPECT_EQ(Color(2, 2), Red);

    PasteFrom(*PictureData(QImage(330, 330, QImage::Format_RGB32)));
    EXPECT_EQ(state.Sel.SelMaxX, 329) << "330 x 330 is not asked about";

    // Storing True under this key turns the question off, so a 400-wide picture pastes without a
    // second question.
    SetXMLString("Messages\\PastePicture", "True", state.MessagesXml);
    PasteFrom(*PictureData(QImage(400, 2, QImage::Format_RGB32)));
    EXPECT_EQ(state.Sel.SelMaxX, 399) << "switched off: the paste goes on";
    EXPECT_EQ(questions.AskedOf<MessageWindowRequest>().size(), 1u);
}
