// Text fields: auto-size, the default box, colour and format copies, fonts from the registry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/testing/Fakes.h"
#include "platform/text/Font.h"
#include "platform/text/TextField.h"

using namespace platform;
using platform::testing::TestRuntime;

namespace {

// The game's text format: a font name, a size and bold; nothing else set.
TextFormat gameFormat(double size = 22) {
    // Only font, size and bold are set; colour stays unset, which the shared-format test checks.
    TextFormat f;
    f.font = "Arial Black";
    f.size = size;
    f.bold = true;
    return f;
}

// Fake metrics: each character is 0.6 x size wide, a line 1.2 x size high.
double widthOf(const std::string& text, double size) { return 0.6 * size * static_cast<double>(text.size()); }

// Each test gets a fresh test runtime. The expected sizes below assume its fake metrics as
// described above.
class TextFieldTest : public ::testing::Test {
protected:
    TestRuntime rt;
};

TEST_F(TextFieldTest, AutoSizeLeftKeepsXAndFitsTheBoxToTheTextAtOnce) {
    struct Case {
        const char* name;
        std::string text;
        double scale;
    };
    const Case cases[] = {
        {"a word", "Dryer", 1},   {"a longer line", "Guesses left: 10", 1},
        {"scaled up", "Hint", 2}, {"scaled down", "Hint", 0.5},
        {"empty", "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField field;
        // Auto-size is switched on before x, scale and text are set, so the first setText must fit
        // the box at once.
        field.setDefaultTextFormat(gameFormat(20));
        field.setAutoSize(TextFieldAutoSize::LEFT);
        field.setX(30);
        field.setScaleX(c.scale);
        field.setScaleY(c.scale);
        field.setText(c.text);
        // Worked: "Dryer" at size 20 is 5 x 0.6 x 20 = 60, plus a gutter on each side. The empty
        // case gives just the two gutters.
        const double box = widthOf(c.text, 20) + 2 * TextField::GUTTER;
        EXPECT_DOUBLE_EQ(field.boxWidth(), box);
        // boxWidth() is the unscaled box and width() the on-screen one: for "Hint" at scale 2 that
        // is (48 + two gutters) x 2.
        EXPECT_DOUBLE_EQ(field.width(), box * c.scale) << "the width on screen, own scale included";
        // The height is one line whatever the text, the empty text included: 1.2 x 20 = 24 plus
        // the gutters, times the scale.
        EXPECT_DOUBLE_EQ(field.height(), (1.2 * 20 + 2 * TextField::GUTTER) * c.scale);
        // LEFT keeps x where it was set.
        EXPECT_EQ(field.x(), 30);
    }
}

TEST_F(TextFieldTest, TheAutoSizedBoxFollowsEveryNewText) {
    TextField field;
    field.setDefaultTextFormat(gameFormat(10));
    field.setAutoSize(TextFieldAutoSize::LEFT);
    field.setText("a long description");
    const double longWidth = field.width();
    field.setText("short");
    EXPECT_LT(field.width(), longWidth);
    // Shorter text narrows the box: "short" at size 10 is 30 plus the gutters.
    EXPECT_DOUBLE_EQ(field.width(), widthOf("short", 10) + 2 * TextField::GUTTER);
    // A column narrower than the text gives a negative centring offset, as the hint menu reads it.
    const double column = 20;
    // The width is not clamped to the column, so 20 minus (30 + gutters), halved, is negative.
    EXPECT_LT((column - field.width()) / 2, 0);
}

TEST_F(TextFieldTest, OtherAutoSizesKeepTheirEdge) {
    struct Case {
        const char* name;
        TextFieldAutoSize mode;
        double keptEdge;  // 0 left, 0.5 centre, 1 right, as a share of the width
    };
    const Case cases[] = {
        {"left", TextFieldAutoSize::LEFT, 0},
        {"center", TextFieldAutoSize::CENTER, 0.5},
        {"right", TextFieldAutoSize::RIGHT, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField field;
        field.setDefaultTextFormat(gameFormat(10));
        // A scale of 2 checks that the kept edge is measured on the on-screen width.
        field.setScaleX(2);
        field.setX(100);
        field.setAutoSize(c.mode);
        field.setText("abc");
        const double before = field.x() + c.keptEdge * field.width();
        // Worked: at size 10, "abc" is 18 wide and "abcdefghij" 60, plus gutters. At scale 2 the
        // field grows by 84, so CENTER moves x from 100 to 58, RIGHT moves it to 16, and LEFT
        // keeps 100.
        field.setText("abcdefghij");
        EXPECT_DOUBLE_EQ(field.x() + c.keptEdge * field.width(), before);
    }
}

TEST_F(TextFieldTest, WithoutAutoSizeTheDefaultBoxStays) {
    TextField field;
    field.setDefaultTextFormat(gameFormat(28));
    // Without auto-size the box stays the default one however wide the text is at size 28.
    field.setText("a text much wider than one hundred pixels");
    EXPECT_EQ(field.width(), TextField::DEFAULT_WIDTH);
    EXPECT_EQ(field.height(), TextField::DEFAULT_HEIGHT);
    EXPECT_DOUBLE_EQ(field.textWidth(), widthOf(field.text(), 28)) << "the text is measured all the same";
    EXPECT_EQ(field.text(), "a text much wider than one hundred pixels");
}

TEST_F(TextFieldTest, TextColorSetBeforeAnyTextColoursLaterText) {
    TextField field;
    EXPECT_EQ(field.textColor(), 0x000000u) << "black when never set";
    field.setDefaultTextFormat(gameFormat());
    field.setTextFormat(gameFormat());
    // The colour is set after both formats and before any text. Both later texts still take it, so
    // it outlasts each setText.
    field.setTextColor(0x0000FF);
    field.setText("3");
    EXPECT_EQ(field.textColor(), 0x0000FFu);
    // The colour reaches effectiveFormat() as well, not only textColor().
    EXPECT_EQ(field.effectiveFormat().color, 0x0000FFu);
    field.setText("2");
    EXPECT_EQ(field.effectiveFormat().color, 0x0000FFu) << "and the text after that";
}

TEST_F(TextFieldTest, StylingOneFieldLeavesTheSharedFormatAlone) {
    TextFormat shared = gameFormat();
    TextField blue, plain;
    for (TextField* f : {&blue, &plain}) {
        // Both fields are given the same format object, so whatever they keep must be their own
        // copy.
        f->setDefaultTextFormat(shared);
        f->setTextFormat(shared);
    }
    blue.setTextColor(0x0000FF);
    // Colouring one field writes nothing back into the format it was given.
    EXPECT_FALSE(shared.color.has_value());

    shared.size = 99;  // a later change to the format object reaches no field
    blue.setText("x");
    plain.setText("x");
    // 22 is gameFormat's default size, kept from before the format was changed to 99.
    EXPECT_EQ(blue.effectiveFormat().size, 22);
    EXPECT_EQ(blue.textColor(), 0x0000FFu);
    // The other field stays black: the colour went to one field only.
    EXPECT_EQ(plain.textColor(), 0x000000u);
}

TEST_F(TextFieldTest, TheDefaultFormatTakesOnlyTheAttributesThatAreSet) {
    TextField field;
    TextFormat size;
    size.size = 14;
    TextFormat bold;
    bold.bold = true;
    // The colour is set first, and the later default formats leave colour unset, so it survives
    // them.
    field.setTextColor(0x00FF00);
    field.setDefaultTextFormat(size);
    // Each setDefaultTextFormat merges only the attributes its format has set, so the size from
    // the first call and the bold from the second both stay.
    field.setDefaultTextFormat(bold);
    EXPECT_EQ(field.defaultTextFormat().size, 14);
    EXPECT_EQ(field.defaultTextFormat().bold, true);
    EXPECT_EQ(field.defaultTextFormat().color, 0x00FF00u);
    // No format set a font, so none appears.
    EXPECT_FALSE(field.defaultTextFormat().font.has_value());
}

TEST_F(TextFieldTest, SetTextFormatAppliesToTheCurrentTextOnly) {
    TextField field;
    field.setAutoSize(TextFieldAutoSize::LEFT);
    field.setDefaultTextFormat(gameFormat(10));
    TextFormat big;
    big.size = 20;

    field.setTextFormat(big);  // no text yet: nothing to apply it to
    field.setText("abc");
    // The earlier call left nothing behind: the new text takes the default size 10.
    EXPECT_EQ(field.effectiveFormat().size, 10);

    field.setTextFormat(big);
    // Applied to the text on show: "abc" at size 20 is 3 x 12 = 36, plus the gutters.
    EXPECT_EQ(field.effectiveFormat().size, 20);
    EXPECT_DOUBLE_EQ(field.width(), widthOf("abc", 20) + 2 * TextField::GUTTER)
        << "the box follows the new format at once";
    EXPECT_EQ(field.effectiveFormat().bold, true) << "attributes it does not set stay";

    field.setText("abc");
    EXPECT_EQ(field.effectiveFormat().size, 10) << "new text takes the default format";
}

// --- fonts --------------------------------------------------------------------------------------

// Records what the text was measured with.
class RecordingMetrics : public TextMetrics {
public:
    struct Call {
        const FontFace* face;
        double size;
        bool bold;
        std::string text;
    };
    // Each call is kept with its text copied, since the view need not outlive the call. The
    // returned size is one unit of width per character and a height equal to the font size, not
    // the fake rule above.
    Size measure(const FontFace* face, double size, bool bold, std::string_view text) override {
        calls.push_back({face, size, bold, std::string(text)});
        return {double(text.size()), size};
    }
    std::vector<Call> calls;
};

class TextFieldFontTest : public ::testing::Test {
protected:
    platform::testing::FakeClock clock;
    platform::testing::FakeMixer mixer{clock};
    platform::testing::FakeDecoders decoders;
    platform::testing::RecordingSystem system;
    RecordingMetrics metrics;
    // Declared last, so it is built after the backends whose addresses it is given and destroyed
    // before them.
    Runtime runtime{Backends{&clock, &mixer, &decoders, &metrics, &system, nullptr}, 800, 600};

    std::shared_ptr<Font> registerFont(const std::string& name) {
        // The file's path goes to the fake decoders' font list before load(). The font is then
        // registered under `name`, the name the later tests put in their formats.
        decoders.fonts.push_back("fonts/" + name + ".ttf");
        auto font = std::make_shared<Font>(name, MediaFile::unconfined("fonts/" + name + ".ttf"), "text");
        font->load();
        Font::registerFont(font);
        return font;
    }
};

TEST_F(TextFieldFontTest, TextIsMeasuredWithTheRegisteredFaceSizeAndBold) {
    auto font = registerFont("Arial Black");
    ASSERT_NE(font->face(), nullptr);
    TextField field;
    // Embedding is turned on and the format names the registered font.
    field.setEmbedFonts(true);
    field.setDefaultTextFormat(gameFormat(28));
    field.setText("Ginger");
    ASSERT_FALSE(metrics.calls.empty());
    const auto& last = metrics.calls.back();
    // The measured face is the very object the registered font holds, compared by address.
    EXPECT_EQ(last.face, font->face().get());
    EXPECT_EQ(last.size, 28);
    EXPECT_TRUE(last.bold);
    EXPECT_EQ(last.text, "Ginger");
    EXPECT_EQ(field.fontFace(), font->face());
}

TEST_F(TextFieldFontTest, WithoutAFontTheBuiltInFaceAndDefaultSizeAreUsedQuietly) {
    platform::testing::LogCapture log;
    TextField field;
    field.setText("plain");
    ASSERT_FALSE(metrics.calls.empty());
    const auto& last = metrics.calls.back();
    // A null face stands for the built-in one; without a format the default size is used and bold
    // is off.
    EXPECT_EQ(last.face, nullptr);
    EXPECT_EQ(last.size, TextField::DEFAULT_SIZE);
    EXPECT_FALSE(last.bold);
    // Falling back to the built-in face when no font was asked for logs nothing.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(TextFieldFontTest, AnUnregisteredFontFallsBackToTheBuiltInFaceAndIsLoggedOnce) {
    platform::testing::LogCapture log;
    TextFormat missing;
    missing.font = "Comic Neue Unregistered";
    TextField one, two;
    // Both fields measure text twice with the same missing font name.
    for (TextField* f : {&one, &two}) {
        f->setEmbedFonts(true);
        f->setDefaultTextFormat(missing);
        f->setText("Cost: 3");
        f->setText("Cost: 2");
    }
    ASSERT_FALSE(metrics.calls.empty());
    EXPECT_EQ(metrics.calls.back().face, nullptr);
    // Four uses of the missing font across two fields produce one log line in all, not one per
    // field or per text.
    EXPECT_EQ(log.count("Comic Neue Unregistered"), 1);
    // The fallback does not stop the text from being set.
    EXPECT_EQ(one.text(), "Cost: 2");
}

}  // namespace
