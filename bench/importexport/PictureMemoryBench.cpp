// Peak memory of importing a project file of N material pictures of one size and opening it:
// the project loaded with its materials, each picture decoded and kept as a pixmap, as the views
// keep it. Each figure is measured in a process of its own, from the kernel's high-water mark,
// beside a file of no picture as the baseline. The pictures are solid colours: a PNG of a few
// hundred kilobytes that decodes to 4 bytes a pixel.
//
//     importexport_picture_bench            runs every case and prints a line for each
//     importexport_picture_bench make FILE N SIDE
//     importexport_picture_bench import FILE
#include "BenchApplication.h"

#include "ImportExport/ProjectExportImport.h"
#include "Model/CModel.h"
#include "Persistence/Mappers/PixmapCodec.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

using namespace bench_exchange;

namespace {

long statusKiB(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').front().toLong();
    }
    return -1;
}

QImage solidPicture(int side, int number)
{
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(qRgb(40 + 20 * number, 90, 30));
    picture.setPixel(0, 0, qRgb(1, 2, number));
    return picture;
}

// The program's own export of a project with N picture materials, whose pictures in the file
// are then made side x side.
int make(const QString& file, int pictures, int side)
{
    BenchApplication application;
    std::vector<int> materials;
    for (int i = 0; i < pictures; ++i)
        materials.push_back(application.addPictureMaterial(QString("Wood %1").arg(i), solidPicture(8, i)));
    SilentPrompt prompt;
    if (!ProjectExportImport::exportProject(file, application.saveProject(materials), &application.database(), prompt))
        return 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_file");
        db.setDatabaseName(file);
        db.open();
        QSqlQuery ids(db);
        ids.exec("SELECT id FROM images ORDER BY id");
        int number = 0;
        while (ids.next()) {
            QSqlQuery update(db);
            update.prepare("UPDATE images SET image = ? WHERE id = ?");
            update.addBindValue(persistence::encodeImage(solidPicture(side, number++)));
            update.addBindValue(ids.value(0));
            update.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_file");
    return 0;
}

int importAndOpen(const QString& file)
{
    BenchApplication application;
    const long before = statusKiB("VmHWM:");
    std::string name;
    int saved = -1;
    QString problem;
    const bool imported =
        ProjectExportImport::importProject(file, 0, name, &application.database(), &saved, &problem);
    std::vector<QPixmap> shown;
    if (imported) {
        CModel model;
        model.load_from_db(&application.database(), 0, saved, false);
        for (const auto& entry : model.getTextures().liveElements()) {
            if (ITextureImage* texture = entry.second->textureImage()) {
                texture->thumbnail();
                shown.push_back(QPixmap::fromImage(texture->image(false)));
            }
        }
    }
    std::printf("%s|%ld|%ld|%zu|%s\n", imported ? "imported" : "refused", before, statusKiB("VmHWM:"), shown.size(),
                qPrintable(problem.left(160)));
    return 0;
}

QString run(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(-1);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

int runEveryCase()
{
    struct Case
    {
        int pictures;
        int side;
    };
    const Case cases[] = {{1, 8}, {1, 8192}, {2, 8192}, {4, 8192}, {1, 4096}, {4, 4096}, {5, 4096}};
    QTemporaryDir folder;
    std::printf("pictures  side   file KiB  result    peak before  peak after  (MiB)\n");
    for (const Case& c : cases) {
        const QString file = folder.filePath(QString("case-%1-%2.db3").arg(c.pictures).arg(c.side));
        run({"make", file, QString::number(c.pictures), QString::number(c.side)});
        const QStringList figures = run({"import", file}).split('|');
        if (figures.size() < 5) {
            std::printf("%8d %5d  no figures\n", c.pictures, c.side);
            continue;
        }
        std::printf("%8d %5d %10lld  %-8s %12.0f %11.0f  %s\n", c.pictures, c.side, QFile(file).size() / 1024,
                    qPrintable(figures[0]), figures[1].toDouble() / 1024, figures[2].toDouble() / 1024,
                    qPrintable(figures[4]));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QStringList arguments = application.arguments();
    if (arguments.size() == 5 && arguments[1] == "make")
        return make(arguments[2], arguments[3].toInt(), arguments[4].toInt());
    if (arguments.size() == 3 && arguments[1] == "import")
        return importAndOpen(arguments[2]);
    return runEveryCase();
}
