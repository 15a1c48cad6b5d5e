#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dialog/form2_layout.h"
#include "started_ruler.h"

namespace ortelo {
namespace {

TEST(StartupTest, DefaultRulerLiesCentredAtTenByTwoCentimetres) {
    StartedRuler r;
    EXPECT_EQ(r.m.RulerLength, 5670);
    EXPECT_EQ(r.m.RulerWidth, 1134);
    EXPECT_EQ(r.m.RulerAngle, 0);
    // As far from the left edge as the far end from the right, and the same top and bottom.
    const PointL* corner = r.ruler.CornerTw;
    EXPECT_EQ(corner[0].x, 28800 - corner[1].x);
    EXPECT_EQ(corner[0].y, 16200 - corner[3].y);
    EXPECT_EQ(corner[0].x, 11565);
    EXPECT_EQ(corner[0].y, 7533);
    EXPECT_TRUE(r.ruler.Image1.enabled);
    EXPECT_FALSE(r.ruler.Image2.enabled);
    EXPECT_EQ(r.ruler.Image1.left, corner[2].x - 200);
}

TEST(StartupTest, FieldsShowTheRulerAndTheStateHoldsWhatTheyShow) {
    StartedRuler r;
    EXPECT_EQ(r.dialog.Text1[0].Text(), "10");
    EXPECT_EQ(r.dialog.Text1[1].Text(), "2");
    EXPECT_EQ(r.dialog.Text1[2].Text(), "20.39682");
    EXPECT_EQ(r.dialog.Text1[3].Text(), "13.28571");
    EXPECT_EQ(r.dialog.Text1[4].Text(), "0");
    EXPECT_EQ(r.dialog.Text2.Text(), "100");
    EXPECT_EQ(r.m.ScalePercent, 100);
    // The snapshot re-reads the vertex from its seven-digit text.
    EXPECT_EQ(r.m.VertexX, ToSingle(20.39682 / ToSingle(1.0 / 567)));
    EXPECT_EQ(r.m.VertexY, ToSingle(13.28571 / ToSingle(1.0 / 567)));
    // The snapshot is taken before that read-back, so it keeps the centred vertex itself.
    EXPECT_EQ(r.m.SavedX, 11565);
    EXPECT_EQ(r.m.SavedY, 7533);
    EXPECT_NE(r.m.SavedX, r.m.VertexX);
    EXPECT_EQ(r.m.SavedAngle, 0);
}

TEST(StartupTest, WindowsAreLoadedPlacedAndMadeTopmostInOrder) {
    StartedRuler r;
    EXPECT_EQ(r.program.Forms(), (std::vector<FormId>{FormId::Ruler, FormId::Dialog}));
    EXPECT_EQ(r.platform.topmost, (std::vector<FormId>{FormId::Dialog, FormId::Ruler}));
    EXPECT_TRUE(r.ruler.window.visible);
    EXPECT_FALSE(r.dialog.window.visible);
    EXPECT_EQ(r.ruler.window.left, 0);
    EXPECT_EQ(r.ruler.window.top, 0);
    EXPECT_EQ(r.ruler.window.width, 28800);
    EXPECT_EQ(r.ruler.window.height, 16200);
    // Near the bottom-right corner: a tenth of the dialog's width free to the right, a fifth of its height below.
    EXPECT_EQ(r.dialog.window.left, 28800 - 4980 * 1.1f);
    EXPECT_EQ(r.dialog.window.top, 16200 - 3795 * 1.2f);
    EXPECT_EQ(r.dialog.window.width, kForm2Width);
    EXPECT_EQ(r.dialog.window.height, kForm2Height);
}

// The free tenth and fifth are of the window the user sees: its frame and title bar count. A frame the
// placement left out would put the dialog 1.2 frames too low and 1.1 frames too far right.
TEST(StartupTest, DialogPlacementCountsTheFrame) {
    struct Case {
        FakeScreen screen;
        FrameExtent frame;
        Single left;
        Single top;
    };
    const Case cases[] = {
        // 96 DPI, a frame of 6 x 29 pixels: outer 5070 x 4230 twips.
        {{1920, 1080, 15, 15}, {90, 435}, ToSingle(28800 - 5070 * 1.1), ToSingle(16200 - 4230 * 1.2)},
        // 120 DPI, a frame of 8 x 36 pixels: outer 5076 x 4227 twips.
        {{1920, 1080, 12, 12}, {96, 432}, ToSingle(23040 - 5076 * 1.1), ToSingle(12960 - 4227 * 1.2)},
        // No frame at all: the client area is the window.
        {{1920, 1080, 15, 15}, {0, 0}, ToSingle(28800 - 4980 * 1.1), ToSingle(16200 - 3795 * 1.2)},
    };
    for (const Case& c : cases) {
        StartedRuler r("", c.screen, '.', c.frame);
        EXPECT_EQ(r.dialog.window.left, c.left) << c.frame.width;
        EXPECT_EQ(r.dialog.window.top, c.top) << c.frame.height;
        // The window keeps its designed client size; only its place takes the frame into account.
        EXPECT_EQ(r.dialog.window.width, kForm2Width);
        EXPECT_EQ(r.dialog.window.height, kForm2Height);
    }
}

TEST(StartupTest, IconTrayAndTemplateMarkAreSetUp) {
    StartedRuler r;
    EXPECT_TRUE(r.platform.trayShown);
    EXPECT_EQ(r.platform.trayTip, "Ортело");
    EXPECT_EQ(r.ruler.FlagVisible, kTrue);
    EXPECT_EQ(r.ruler.FlagRotate, kFalse);
    EXPECT_EQ(r.m.MarkCount, 0);
    EXPECT_EQ(r.m.MarkPending, kFalse);
    ASSERT_EQ(r.ruler.Line1.size(), 1u);
    const LineControl& parked = r.ruler.Line1[0];
    EXPECT_FALSE(parked.visible);
    EXPECT_EQ(parked.x1, -100);
    EXPECT_EQ(parked.y1, -100);
    EXPECT_EQ(parked.x2, -100);
    EXPECT_EQ(parked.y2, -100);
}

TEST(StartupTest, TheDialogDrawsOnTheRulerBeforeItHasAGeometry) {
    // The unit selection of the dialog's load paints once before the first layout, and later each layout
    // paints again; the first paint is one pass at the still-zero origin.
    FakePlatform platform;
    Program program(platform);
    program.Load(FormId::Dialog);
    EXPECT_EQ(platform.canvas.clears, 1);
    EXPECT_EQ(platform.shapeCount, 0);
    int labels = 0;
    for (const DrawCall& call : platform.canvas.calls) {
        if (call.kind == DrawCall::Print) {
            ++labels;
            EXPECT_EQ(call.text, "0");
        }
    }
    EXPECT_EQ(labels, 1);
}

TEST(StartupTest, TheDialogLoadedFirstShowsTheRulerStillAllZero) {
    FakePlatform platform;
    Program program(platform);
    program.Load(FormId::Dialog);
    for (const TextBox& field : program.form2.Text1) {
        EXPECT_EQ(field.Text(), "0");
    }
    // The outline it draws is folded to the origin.
    int outline = 0;
    for (const DrawCall& call : platform.canvas.calls) {
        if (call.kind == DrawCall::Line && call.penWidth == 2) {
            ++outline;
            EXPECT_EQ((std::array<Single, 4>{call.x1, call.y1, call.x2, call.y2}), (std::array<Single, 4>{}));
        }
    }
    EXPECT_EQ(outline, 4);
}

// The shape is cut once, in pixels, from the vertex at the screen's centre less half the ruler (11565 and 7533
// twips, 771 and 502.2 pixels): at 0 degrees the far end lies 5670 twips right, the lower edge 1134 down.
TEST(StartupTest, CommandLineAngles) {
    using Shape = std::array<PointL, 4>;
    const Shape level{{{771, 502}, {1149, 502}, {1149, 578}, {771, 578}}};
    const struct {
        const char* commandLine;
        Single angle;
        bool image1;
        Shape shape;
    } cases[] = {
        {"-90", 270, false, {{{771, 502}, {771, 880}, {695, 880}, {695, 502}}}},
        {"\"45\"", 45, false, {{{771, 502}, {1038, 235}, {1092, 288}, {824, 556}}}},
        {"\"\"", 0, true, level},
        {"abc", 0, true, level},
        {"1E2", 100, false, {{{771, 502}, {705, 130}, {780, 117}, {845, 489}}}},
        {"   30", 30, true, {{{771, 502}, {1098, 313}, {1136, 379}, {809, 568}}}},
        {"1E999", 0, true, level},
        {"\"", 0, true, level},
    };
    for (const auto& c : cases) {
        StartedRuler r(c.commandLine);
        EXPECT_EQ(r.m.RulerAngle, c.angle) << c.commandLine;
        EXPECT_EQ(r.m.SavedAngle, c.angle) << c.commandLine;
        EXPECT_EQ(r.ruler.Image1.enabled, c.image1) << c.commandLine;
        EXPECT_EQ(r.platform.shapeCount, 1) << c.commandLine;
        for (std::size_t i = 0; i < c.shape.size(); ++i) {
            EXPECT_EQ(r.platform.shape[i].x, c.shape[i].x) << c.commandLine << ", corner " << i;
            EXPECT_EQ(r.platform.shape[i].y, c.shape[i].y) << c.commandLine << ", corner " << i;
        }
    }
}

TEST(StartupTest, ScreensOfOtherPixelSizesStillCentreTheRuler) {
    const FakeScreen screens[] = {{1920, 1080, 12, 12}, {1920, 1080, 10, 10}, {1366, 768, 15, 12}};
    for (const FakeScreen& screen : screens) {
        StartedRuler r("", screen);
        const std::array<PointL, 4>& px = r.platform.shape;
        EXPECT_EQ(px[0].x + px[1].x, ToLong((screen.widthPixels * screen.twipsPerPixelX) / screen.twipsPerPixelX))
            << "within a pixel of the centre";
        EXPECT_EQ(r.platform.shape[1].x, ToLong(r.ruler.CornerTw[1].x / static_cast<double>(screen.twipsPerPixelX)));
        EXPECT_EQ(r.platform.shape[2].y, ToLong(r.ruler.CornerTw[2].y / static_cast<double>(screen.twipsPerPixelY)));
    }
}

}  // namespace
}  // namespace ortelo

namespace ortelo {
namespace {

TEST(ScreenChangeTest, AnotherPixelSizeKeepsTheRulerInTwipsAndCutsItInTheNewPixels) {
    StartedRuler r;
    r.dialog.Option1[0].value = false;
    r.dialog.Option1[4].value = true;
    r.dialog.Option1_Click(4);
    const PointL vertex = r.ruler.CornerTw[0];
    r.platform.screen = {2400, 1350, 12, 12};  // 120 DPI
    r.ruler.Form_ScreenChanged();
    EXPECT_EQ(r.ruler.window.width, 28800);
    EXPECT_EQ(r.ruler.CornerTw[0].x, vertex.x);
    EXPECT_EQ(r.platform.shape[0].x, ToLong(vertex.x / 12.0));
    EXPECT_EQ(r.m.UnitsPerTwipX, ToSingle(1.0 / 12));
    EXPECT_EQ(r.dialog.Text1[0].Text(), "472.5");  // 5670 twips in 12-twip pixels
}

// A DPI change as the core sees it: another twips per pixel on a screen of the same pixels.
TEST(ScreenChangeTest, ADpiChangeTakesThePixelUnitTheKeysTheShapeAndTheFaceToTheNewPixels) {
    const struct {
        const char* what;
        Single fromTpp;
        Single toTpp;
        const char* lengthInPixels;
    } cases[] = {
        // The Single factor along the axis keeps the pixel length a unit in the 7th digit short.
        {"96 to 144 DPI", 15, 10, "566.9999"},
        {"144 to 96 DPI", 10, 15, "378"},
        {"96 to 168 DPI", 15, ToSingle(1440.0 / 168), "661.4999"},
        {"120 to 96 DPI", 12, 15, "378"},
    };
    for (const auto& c : cases) {
        StartedRuler r("", {1920, 1080, c.fromTpp, c.fromTpp});
        r.dialog.SelectOption1(4);
        const int facesBefore = r.platform.canvas.clears;
        const int shapesBefore = r.platform.shapeCount;
        r.platform.screen = {1920, 1080, c.toTpp, c.toTpp};
        r.ruler.Form_ScreenChanged();

        EXPECT_EQ(r.ruler.window.width, ToSingle(1920.0 * c.toTpp)) << c.what;
        EXPECT_EQ(r.ruler.window.height, ToSingle(1080.0 * c.toTpp)) << c.what;
        EXPECT_EQ(r.ruler.Image1.height, r.ruler.window.height) << c.what << ": the far end is grabbed anywhere";
        EXPECT_EQ(r.ruler.Image2.width, r.ruler.window.width) << c.what;
        EXPECT_EQ(r.m.UnitsPerTwipX, ToSingle(1.0 / c.toTpp)) << c.what;
        EXPECT_EQ(r.m.UnitsPerTwipY, ToSingle(1.0 / c.toTpp)) << c.what;
        EXPECT_NEAR(r.m.DivTwipsX / c.toTpp, 10, 1e-4) << c.what << ": a minor division is 10 pixels";
        EXPECT_EQ(r.dialog.Text1[0].Text(), c.lengthInPixels) << c.what;
        EXPECT_EQ(r.platform.shapeCount, shapesBefore + 1) << c.what;
        EXPECT_GT(r.platform.canvas.clears, facesBefore) << c.what << ": the face is drawn again";
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.platform.shape[i].x, ToLong(r.ruler.CornerTw[i].x / static_cast<double>(c.toTpp))) << c.what;
            EXPECT_EQ(r.platform.shape[i].y, ToLong(r.ruler.CornerTw[i].y / static_cast<double>(c.toTpp))) << c.what;
        }
        // The dialog keeps its designed size in twips; its pixels are the backend's to rescale.
        EXPECT_EQ(r.dialog.window.width, kForm2Width) << c.what;
        EXPECT_EQ(r.dialog.window.height, kForm2Height) << c.what;

        // An arrow moves the ruler by 10 of the new pixels.
        const PointL vertex = r.platform.shape[0];
        r.ruler.Form_KeyDown(kKeyRight, 0);
        EXPECT_EQ(r.platform.shape[0].x, vertex.x + 10) << c.what;
        EXPECT_EQ(r.platform.shape[0].y, vertex.y) << c.what;
    }
}

}  // namespace
}  // namespace ortelo
