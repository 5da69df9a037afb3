// The photo of the run: the middle cabinet framed, rendered through the photo render dialog,
// saved as PNG and checked for its size and the cabinets' colour where they stand.

#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace endtoend
{
namespace
{
const QString kPhotoRender = QStringLiteral("^Photo Render$");
const QString kSwitchQuestion = QStringLiteral("^Missing render source$");
const QString kSaveDialog = QStringLiteral("^Save File$");
// The dialog offers four sizes and no other: the one nearest 800 x 600.
const QString kSizeText = QStringLiteral("640x540");
const QSize kSize(640, 540);
// A run of cabinets on software GL and our own ray tracer, at the dialog's first quality.
constexpr int kRenderWaitMs = 240000;
// Light, shade and the render's gamma change a colour's brightness and saturation, hardly its
// hue: colours of one family lie this close in hue (degrees), and greys are a family of their own.
constexpr int kSameHue = 20;
constexpr double kGreyBelow = 0.08;

Match windowTitled(const QString& pattern)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = pattern;
    return match;
}

Match breadcrumb(const QString& text)
{
    Match match = Match::button(text, kMainWindow);
    match.className = QStringLiteral("QPushButton");
    return match;
}

QColor meanColour(const QImage& image, const QRect& area)
{
    double red = 0, green = 0, blue = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            red += colour.redF();
            green += colour.greenF();
            blue += colour.blueF();
        }
    }
    const double count = std::max(1, area.width() * area.height());
    return QColor::fromRgbF(red / count, green / count, blue / count);
}

// Both grey, or both coloured and of near hues.
bool sameFamily(const QColor& one, const QColor& other)
{
    const bool grey = one.hsvSaturationF() < kGreyBelow;
    if (grey || other.hsvSaturationF() < kGreyBelow)
        return grey == (other.hsvSaturationF() < kGreyBelow);
    const int apart = std::abs(one.hsvHue() - other.hsvHue());
    return std::min(apart, 360 - apart) <= kSameHue;
}

std::string describe(const QColor& colour)
{
    return colour.name().toStdString() + " (hue " + std::to_string(colour.hsvHue()) + ", saturation "
           + std::to_string(colour.hsvSaturationF()) + ")";
}

bool oneColour(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

QString sqlText(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// The picture of a material as the database keeps it: a plain colour, or a picture of its own
// or from the program's or the user's textures folder. A null picture, and why, when there is
// none.
QImage storedPicture(const QString& database, const QString& dataFolder, const QString& material, std::string& why)
{
    const QStringList rows = sqliteRows(
        database, QStringLiteral("SELECT i.is_color, i.hash, i.path, i.is_stock, hex(i.image) FROM material m "
                                 "JOIN images i ON i.id = m.image_id WHERE m.material_name = %1")
                      .arg(sqlText(material)));
    const QStringList fields = rows.size() == 1 ? rows.front().split(QLatin1Char('|')) : QStringList();
    QImage picture;
    if (fields.size() != 5) {
        why = "no one picture of " + material.toStdString() + ": " + rows.join(QLatin1Char('\n')).left(300).toStdString();
        return picture;
    }
    if (fields[0] == QLatin1String("1")) {
        picture = QImage(1, 1, QImage::Format_RGB32);
        picture.fill(QColor(fields[1]));
    } else if (!fields[4].isEmpty()) {
        picture.loadFromData(QByteArray::fromHex(fields[4].toLatin1()));
    } else {
        const QString folder = fields[3] == QLatin1String("1") ? QFileInfo(QStringLiteral(PV_PROGRAM)).absolutePath()
                                                                   + QStringLiteral("/../share/plankvane/Textures")
                                                             : dataFolder + QStringLiteral("/Textures");
        picture.load(folder + QLatin1Char('/') + fields[2]);
    }
    if (picture.isNull())
        why = "an unreadable picture: " + rows.front().left(300).toStdString();
    return picture;
}

// The saved render: its size, not blank, the cabinets' colour family at its centre (where the
// framed cabinet stands) and another at a corner (the background).
void checkRender(const QString& file, const QColor& cabinets)
{
    QImage render;
    ASSERT_TRUE(render.load(file, "PNG")) << "not a PNG: " << file.toStdString();
    EXPECT_EQ(render.size(), kSize);
    EXPECT_FALSE(oneColour(render)) << "the picture is blank";
    const QRect centre(render.width() * 2 / 5, render.height() * 2 / 5, render.width() / 5, render.height() / 5);
    const QRect corner(0, 0, render.width() / 10, render.height() / 10);
    const QColor atCentre = meanColour(render, centre);
    const QColor atCorner = meanColour(render, corner);
    EXPECT_TRUE(sameFamily(atCentre, cabinets))
        << "centre " << describe(atCentre) << ", the cabinets " << describe(cabinets);
    EXPECT_FALSE(sameFamily(atCorner, cabinets))
        << "corner " << describe(atCorner) << ", the cabinets " << describe(cabinets);
}

// In the open dialog: the size, Render, and Save once the picture shows; the save dialog then
// asks for the name.
void renderAndSave(const WidgetScreen& screen, UserInput& input)
{
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("sizeComboBox"), kPhotoRender)))
        << screen.describe();
    ASSERT_TRUE(input.clickWhenShown(Match::rowText(kSizeText))) << screen.describe();
    Match size = Match::widgetNamed(QStringLiteral("sizeComboBox"), kPhotoRender);
    size.text = kSizeText;
    ASSERT_TRUE(screen.waitFor(size)) << screen.describe(kPhotoRender);

    QElapsedTimer rendering;
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("renderButton"), kPhotoRender)));
    rendering.start();
    const auto save =
        screen.waitForEnabled(Match::widgetNamed(QStringLiteral("saveButton"), kPhotoRender), kRenderWaitMs);
    ASSERT_TRUE(save) << screen.describe(kPhotoRender);
    printFigure(QStringLiteral("photo render ") + kSizeText, rendering.elapsed());
    input.click(*save);
}
} // namespace

void KitchenJob::renderPhoto()
{
    ASSERT_FALSE(record.cabinets.isEmpty());
    ASSERT_FALSE(record.materials.isEmpty());
    const auto window = screen.waitFor(windowTitled(kMainWindow));
    ASSERT_TRUE(window) << screen.describe();
    // The colour of the sheet the cabinets are made of.
    std::string why;
    const QImage sheet = storedPicture(databasePath(), dataFolder(), record.materials.front(), why);
    ASSERT_FALSE(sheet.isNull()) << why;
    const QColor cabinetColour = meanColour(sheet, sheet.rect());

    // Into the middle cabinet's level, which the perspective view frames.
    const QString middle = record.cabinets[record.cabinets.size() / 2];
    openLevel(middle);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(screen.waitFor(breadcrumb(middle))) << screen.describe(kMainWindow);
    input.focusWindowOf(*window);
    ASSERT_TRUE(input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("3D Photo-Render ")}))
        << screen.describe();
    // Without a perspective view shown the program first offers to switch one.
    const auto shown = screen.waitFor(windowTitled(QStringLiteral("^(Photo Render|Missing render source)$")));
    ASSERT_TRUE(shown) << screen.describe();
    if (shown->window != QStringLiteral("Photo Render")) {
        ASSERT_TRUE(answerBox(kSwitchQuestion, QStringLiteral("Yes"))) << screen.describe();
    }

    const QString picture = paperPath(QStringLiteral("render.png"));
    renderAndSave(screen, input);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(answerFileDialog(kSaveDialog, picture)) << screen.describe();
    ASSERT_TRUE(QFile::exists(picture)) << screen.describe(kPhotoRender);
    record.files[QStringLiteral("render.png")] = picture;

    // Escape closes the dialog on its result; then back to the project's level.
    const auto dialog = screen.waitFor(windowTitled(kPhotoRender));
    ASSERT_TRUE(dialog) << screen.describe();
    input.focusWindowOf(*dialog);
    input.keys({QStringLiteral("Escape")});
    ASSERT_TRUE(screen.waitUntilGone(windowTitled(kPhotoRender))) << screen.describe();
    openLevel(record.project);
    ASSERT_FALSE(HasFatalFailure());

    checkRender(picture, cabinetColour);
}
} // namespace endtoend
