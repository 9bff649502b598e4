/*
 * Checks the status icon in three steps: choosing a symbol and variant for a protection status,
 * reading the stored colour choice, and drawing the result. The drawing tests take a spec from
 * specFor, hand it to render or icon, and judge the pixels or sizes that come back. There are no
 * reference images: colour is compared exactly on opaque pixels, while coverage is held to minimum
 * counts. The tests share no state.
 */
#include "ui/tray/StatusIcon.h"

#include "FakeSettingsStore.h"
#include "ui/kit/Theme.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Pixels of the icon, laid over a plain ground, that stand out from it.
int visiblePixels(const QImage &icon, const QColor &ground)
{
    QImage composed(icon.size(), QImage::Format_ARGB32);
    composed.fill(ground);
    {
        // The painter has its own scope so that painting has ended before the pixels are read.
        QPainter p(&composed);
        p.drawImage(0, 0, icon);
    }
    int count = 0;
    for (int y = 0; y < composed.height(); ++y) {
        for (int x = 0; x < composed.width(); ++x) {
            const QColor c = composed.pixelColor(x, y);
            // Lightness runs from 0 to 255. On 0x3C (60) a pixel must exceed 156 to count, on 0xD6
            // (214) it must stay below 118. Fully transparent pixels keep the ground's lightness
            // and never count.
            if (std::abs(c.lightness() - ground.lightness()) > 96)
                ++count;
        }
    }
    return count;
}

TEST(StatusIconTest, SymbolAndVariantFollowStatusAndChoice)
{
    struct Case
    {
        ProtectionStatus status;
        const char *symbol;
        ThemeColor color;
    };
    const Case cases[] = {
        {ProtectionStatus::Protected, "checkmark.shield.fill", ThemeColor::Green},
        {ProtectionStatus::NotProtected, "xmark.shield.fill", ThemeColor::Red},
        {ProtectionStatus::Mismatch, "exclamationmark.shield.fill", ThemeColor::Orange},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.symbol);
        const StatusIconSpec plain = statusicon::specFor(c.status, false);
        EXPECT_EQ(plain.symbol, QString::fromLatin1(c.symbol));
        EXPECT_FALSE(plain.colored);

        const StatusIconSpec colored = statusicon::specFor(c.status, true);
        EXPECT_EQ(colored.symbol, QString::fromLatin1(c.symbol));
        EXPECT_TRUE(colored.colored);
        EXPECT_EQ(colored.color, theme::color(c.color));
    }
}

TEST(StatusIconTest, ColouredChoiceIsReadFromTheStoredFlag)
{
    struct Case
    {
        const char *name;
        // nullopt means the key was never written, which is a different case from a stored false.
        std::optional<QVariant> stored;
        bool colored;
    };
    const Case cases[] = {
        {"absent", std::nullopt, false},
        {"false", QVariant(false), false},
        {"true", QVariant(true), true},
        {"true as text after a reload", QVariant(QStringLiteral("true")), true},
        {"false as text after a reload", QVariant(QStringLiteral("false")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeSettingsStore settings;
        if (c.stored)
            settings.preset(QStringLiteral("showColoredMenuBarIcon"), *c.stored);
        EXPECT_EQ(statusicon::coloredRequested(settings), c.colored);
    }
}

TEST(StatusIconTest, ColouredIconIsSolidStatusColourOnTransparentGround)
{
    for (ProtectionStatus status :
         {ProtectionStatus::Protected, ProtectionStatus::NotProtected, ProtectionStatus::Mismatch}) {
        SCOPED_TRACE(int(status));
        const StatusIconSpec spec = statusicon::specFor(status, true);
        const QImage image = statusicon::render(spec, 32).convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Partly transparent pixels, such as smoothed edges, go into neither count and
                // their colour is not checked.
                if (c.alpha() == 255) {
                    ++opaque;
                    EXPECT_EQ(c.rgb(), spec.color.rgb()) << x << "," << y;
                } else if (c.alpha() == 0) {
                    ++transparent;
                }
            }
        }
        // More than 256 of the 1024 pixels must be solid and more than 128 clear, which rules out
        // both an empty image and a filled square.
        EXPECT_GT(opaque, 32 * 32 / 4);
        EXPECT_GT(transparent, 32 * 4);
    }
}

TEST(StatusIconTest, PlainIconStaysVisibleOnLightAndDarkPanels)
{
    for (ProtectionStatus status :
         {ProtectionStatus::Protected, ProtectionStatus::NotProtected, ProtectionStatus::Mismatch}) {
        for (int size : {16, 22, 32}) {
            SCOPED_TRACE(testing::Message() << int(status) << " at " << size);
            const QImage image = statusicon::render(statusicon::specFor(status, false), size);
            const int area = size * size;
            EXPECT_GT(visiblePixels(image, Qt::white), area / 5);
            EXPECT_GT(visiblePixels(image, Qt::black), area / 5);
            // No pixel can count on both greys, since one asks for over 156 and the other for
            // under 118. The icon therefore needs light and dark areas, each above a fifth of the
            // square: at size 16, at least 52 of 256 pixels.
            EXPECT_GT(visiblePixels(image, QColor(0x3C, 0x3C, 0x3C)), area / 5);
            EXPECT_GT(visiblePixels(image, QColor(0xD6, 0xD6, 0xD6)), area / 5);
        }
    }
}

TEST(StatusIconTest, TheIconOffersTheSizesTraysAskFor)
{
    const QIcon icon = statusicon::icon(statusicon::specFor(ProtectionStatus::Protected, false));
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48}) {
        SCOPED_TRACE(size);
        // actualSize may answer with less than was asked when the icon holds nothing large enough,
        // so a match at 48 needs a source of at least that size.
        EXPECT_EQ(icon.actualSize(QSize(size, size)), QSize(size, size));
    }
}

} // namespace
} // namespace kestrune
