// Peak memory and time of importing a project file whose project, assembly and board previews
// are large one-bit pictures, beside the same file without previews: a preview past its bound is
// refused from its header, so the peak stays that of the file without them. Each import runs in a
// process of its own and is measured from the kernel's high-water mark.
//
//     importexport_preview_bench               runs every case and prints a line for each
//     importexport_preview_bench make FILE SIDE (SIDE 0: no previews; -1: a board note of 16 MB
//                                              instead; -2: a project name of a NUL and 16 MB)
//     importexport_preview_bench import FILE
//     importexport_preview_bench check FILE   times the content check a restore runs on FILE
#include "BenchApplication.h"

#include "ImportExport/ProjectExportImport.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StoredContentCheck.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstdio>

using namespace bench_exchange;

namespace {

long peakKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

QByteArray monoPreview(int side)
{
    QImage picture(side, side, QImage::Format_Mono);
    picture.fill(0);
    picture.setPixel(side / 2, side / 2, 1);
    return persistence::encodeImage(picture);
}

// The program's export of a project of one assembly with four boards, every preview of it then
// side x side (none for 0).
int make(const QString& file, int side)
{
    BenchApplication application;
    std::vector<int> materials;
    for (int i = 0; i < 4; ++i)
        materials.push_back(application.addPictureMaterial(QString("Wood %1").arg(i), QImage(8, 8, QImage::Format_RGB32)));
    SilentPrompt prompt;
    if (!ProjectExportImport::exportProject(file, application.saveProject(materials), &application.database(), prompt))
        return 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_file");
        db.setDatabaseName(file);
        db.open();
        if (side < 0) {
            QSqlQuery update(db);
            update.prepare(side == -1 ? "UPDATE board SET board_board_notes = ?" : "UPDATE project SET project_project_name = ?");
            update.addBindValue(side == -1 ? QString(16 << 20, 'K') : "Kitchen" + QString(QChar(0)) + QString(16 << 20, 'K'));
            update.exec();
        }
        const QByteArray preview = side > 0 ? monoPreview(side) : QByteArray();
        for (const char* column : {"project.project_preview_image", "assembly.assembly_preview_image",
                                   "board.board_preview_image"}) {
            const QStringList parts = QString(column).split('.');
            QSqlQuery update(db);
            update.prepare(QString("UPDATE %1 SET %2 = ?").arg(parts[0], parts[1]));
            update.addBindValue(preview);
            update.exec();
        }
        QSqlQuery vacuum(db);
        vacuum.exec("VACUUM");
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_file");
    return 0;
}

int import(const QString& file)
{
    BenchApplication application;
    std::string name;
    int saved = -1;
    QString problem;
    QElapsedTimer timer;
    timer.start();
    const bool imported = ProjectExportImport::importProject(file, 0, name, &application.database(), &saved, &problem);
    const qint64 elapsed = timer.elapsed();
    std::printf("%s|%ld|%lld|%s\n", imported ? "imported" : "refused", peakKiB(), elapsed,
                qPrintable(problem.left(140)));
    return 0;
}

int check(const QString& file)
{
    QString problem;
    qint64 elapsed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench_check");
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        db.open();
        QElapsedTimer timer;
        timer.start();
        problem = StoredContentCheck().problemIn(db);
        elapsed = timer.elapsed();
        db.close();
    }
    QSqlDatabase::removeDatabase("bench_check");
    std::printf("content check of %s (%lld KiB): %lld ms, %s\n", qPrintable(file), QFile(file).size() / 1024, elapsed,
                problem.isEmpty() ? "passes" : qPrintable(problem.left(140)));
    return 0;
}

QStringList run(const QStringList& arguments)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(-1);
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QStringList() : lines.last().split('|');
}

int runEveryCase()
{
    QTemporaryDir folder;
    const QString plain = folder.filePath("no-previews.db3");
    run({"make", plain, "0"});
    const QStringList baseline = run({"import", plain});
    if (baseline.size() < 4)
        return 1;
    const double basePeak = baseline[1].toDouble();
    std::printf("previews side  file KiB  result    peak MiB  ratio to none  ms   reason\n");
    std::printf("%13s %9lld  %-8s %9.1f  %13.3f %4s\n", "none", QFile(plain).size() / 1024, qPrintable(baseline[0]),
                basePeak / 1024, 1.0, qPrintable(baseline[2]));
    for (const int side : {100, 2048, 8192, -1, -2}) {
        const QString file = folder.filePath(QString("previews-%1.db3").arg(side));
        run({"make", file, QString::number(side)});
        const QStringList figures = run({"import", file});
        if (figures.size() < 4)
            continue;
        const char* shown[] = {"", "note 16 MB", "name NUL 16 MB"};
        std::printf("%13s %9lld  %-8s %9.1f  %13.3f %4s   %s\n",
                    side < 0 ? shown[-side] : qPrintable(QString::number(side)), QFile(file).size() / 1024,
                    qPrintable(figures[0]), figures[1].toDouble() / 1024, figures[1].toDouble() / basePeak,
                    qPrintable(figures[2]), qPrintable(figures[3]));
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
    if (arguments.size() == 4 && arguments[1] == "make")
        return make(arguments[2], arguments[3].toInt());
    if (arguments.size() == 3 && arguments[1] == "import")
        return import(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "check")
        return check(arguments[2]);
    return runEveryCase();
}
