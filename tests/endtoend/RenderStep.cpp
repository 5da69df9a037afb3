// The photo of the run: the whole run at the project's level, turned to show tops and an end,
// rendered in full lighting through the photo render dialog, saved as PNG and checked against
// the stored assemblies for the three cabinets and their shading.

#include "KitchenJob.h"
#include "OutsideTools.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <string>
#include <vector>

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

Match windowTitled(const QString& pattern)
{
    Match match;
    match.kind = QStringLiteral("widget");
    match.window = pattern;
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

// The saved renders: their size, and the run's three cabinets in the full one in their places,
// shaded, lit otherwise than in the simplified one (check_render.py, against the stored
// assemblies).
void checkRender(const QString& file, const QString& simplified, const QString& database, const QString& project,
                 const QColor& cabinets)
{
    for (const QString& picture : {file, simplified}) {
        QImage render;
        ASSERT_TRUE(render.load(picture, "PNG")) << "not a PNG: " << picture.toStdString();
        EXPECT_EQ(render.size(), kSize);
    }
    const ToolRun check = pythonCheck(QStringLiteral("check_render.py"),
                                      {file, database, project, cabinets.name(), QStringLiteral("--simplified"), simplified});
    EXPECT_TRUE(check.ok()) << check.output.toStdString() << check.errors.toStdString();
}

// Tools > 3D Photo-Render: its dialog, or first the question whether to switch a view to
// perspective; true when one of them shows.
bool openRender(const WidgetScreen& screen, UserInput& input)
{
    return input.chooseFromMenu(kMainWindow, {QStringLiteral("Tools"), QStringLiteral("3D Photo-Render ")})
           && screen.waitFor(windowTitled(QStringLiteral("^(Photo Render|Missing render source)$")));
}

// In the open dialog: the size, the light mode (Full Mode, or the simplified the dialog keeps
// from the last time), Render, and Save once the picture shows; the save dialog then asks for
// the name.
void renderAndSave(const WidgetScreen& screen, UserInput& input, bool fullMode)
{
    // The dialog keeps the size of its last render; a click on the list's current row leaves
    // the list open.
    const Match sizes = Match::widgetNamed(QStringLiteral("sizeComboBox"), kPhotoRender);
    const auto shownSize = screen.waitFor(sizes);
    ASSERT_TRUE(shownSize) << screen.describe(kPhotoRender);
    if (shownSize->text != kSizeText) {
        ASSERT_TRUE(input.clickWhenShown(sizes)) << screen.describe();
        ASSERT_TRUE(input.clickWhenShown(Match::rowText(kSizeText))) << screen.describe();
        Match size = sizes;
        size.text = kSizeText;
        ASSERT_TRUE(screen.waitFor(size)) << screen.describe(kPhotoRender);
        ASSERT_TRUE(screen.waitUntilGone(Match::rowText(kSizeText))) << screen.describe();
    }

    // Full lighting, from the simplified: the faces shaded by their turn to the light.
    Match switcher = windowTitled(kPhotoRender);
    switcher.className = QStringLiteral("Switcher");
    const auto simplified = screen.waitFor(switcher);
    ASSERT_TRUE(simplified) << screen.describe(kPhotoRender);
    if (fullMode) {
        ASSERT_TRUE(input.focusWindowOf(*simplified)) << screen.describe(kPhotoRender);
        input.click(*simplified);
        ASSERT_TRUE(waitUntil([&] {
            const auto now = screen.find(switcher);
            return now && now->checked != simplified->checked;
        })) << screen.describe(kPhotoRender);
    }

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
    QElapsedTimer step;
    step.start();
    // The colour of the sheet the cabinets are made of.
    std::string why;
    const QImage sheet = storedPicture(databasePath(), dataFolder(), record.materials.front(), why);
    ASSERT_FALSE(sheet.isNull()) << why;
    const QColor cabinetColour = meanColour(sheet, sheet.rect());

    // The project's level: the render source is the perspective view, which frames the whole
    // run. The program offers to switch the view to it; the dialog is then left, the view
    // turned a little round and up so that the render shows tops and an end beside the fronts,
    // and the dialog opened again.
    input.focusWindowOf(*window);
    ASSERT_TRUE(openRender(screen, input)) << screen.describe();
    if (!screen.find(windowTitled(kPhotoRender))) {
        ASSERT_TRUE(answerBox(kSwitchQuestion, QStringLiteral("Yes"))) << screen.describe();
    }
    ASSERT_TRUE(input.clickWhenShown(Match::widgetNamed(QStringLiteral("cancelButton"), kPhotoRender)))
        << screen.describe(kPhotoRender);
    ASSERT_TRUE(screen.waitUntilGone(windowTitled(kPhotoRender))) << screen.describe();
    Match views = windowTitled(kMainWindow);
    views.className = QStringLiteral("render::OgreView");
    const std::vector<Entry> shown3d = screen.all(views);
    const auto view = std::max_element(shown3d.begin(), shown3d.end(), [](const Entry& a, const Entry& b) {
        return a.rect.width() * a.rect.height() < b.rect.width() * b.rect.height();
    });
    ASSERT_NE(view, shown3d.end()) << screen.describe(kMainWindow);
    const QPoint corner = view->rect.bottomRight() - QPoint(60, 60);
    input.drag(corner, corner - QPoint(150, 60));
    // The 3D view's own picture of the turned run, kept beside the render to compare by eye.
    runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                       paperPath(QStringLiteral("perspective-view.png"))});
    // The same view rendered in either light mode, the simplified first as the dialog starts.
    for (const bool fullMode : {false, true}) {
        input.focusWindowOf(*window);
        ASSERT_TRUE(openRender(screen, input) && screen.find(windowTitled(kPhotoRender))) << screen.describe();
        const QString name = fullMode ? QStringLiteral("render.png") : QStringLiteral("render-simplified.png");
        const QString picture = paperPath(name);
        renderAndSave(screen, input, fullMode);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(answerFileDialog(kSaveDialog, picture)) << screen.describe();
        ASSERT_TRUE(QFile::exists(picture)) << screen.describe(kPhotoRender);
        record.files[name] = picture;

        // Escape closes the dialog on its result; then back to the project's level.
        const auto dialog = screen.waitFor(windowTitled(kPhotoRender));
        ASSERT_TRUE(dialog) << screen.describe();
        input.focusWindowOf(*dialog);
        input.keys({QStringLiteral("Escape")});
        ASSERT_TRUE(screen.waitUntilGone(windowTitled(kPhotoRender))) << screen.describe();
    }

    checkRender(record.files["render.png"], record.files["render-simplified.png"], databasePath(), record.project,
                cabinetColour);
    printFigure(QStringLiteral("photo render step"), step.elapsed());
}
} // namespace endtoend
