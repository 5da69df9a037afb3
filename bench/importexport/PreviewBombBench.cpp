// A preview bomb at every door a database comes in by: a stored picture whose header says
// 2048 x 2048 and whose data inflates to 2 GiB, as the preview of a project, its assembly and each
// of its twenty boards. Each door is timed once: the decoder itself, the open-project list, opening
// the project, the check of a backup, a backup made and restored, and the import of an exchange
// file holding the same previews. The PNG reader on its own, unguarded, is the yardstick of what
// each decode cost before the decoder held the data to the header.
//
//     importexport_previewbomb_bench          prints one line a door
#include "BenchApplication.h"
#include "InflatingPicture.h"

#include "BackupCheck.h"
#include "CDatabaseBackuper.h"
#include "ImportExport/ProjectExportImport.h"
#include "Model/CModel.h"
#include "Persistence/CustomerProjectRecords.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StoredContentCheck.h"
#include "SchemaCheck.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImageReader>
#include <QSqlDatabase>


#include <algorithm>
#include <cstdio>
#include <functional>

using namespace bench_exchange;

namespace {

constexpr int kSide = 2048;
constexpr long long kInflated = 2LL << 30;
constexpr int kBoards = 20;

// The stored bytes of the bomb: a 2048 x 2048 RGBA header over zeros that inflate to kInflated.
QByteArray previewBomb()
{
    return inflating_picture::blobInflatingTo(kSide, kInflated);
}

bool putPreviews(const QString& path, const QByteArray& preview)
{
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bomb_previews");
        db.setDatabaseName(path);
        done = db.open();
        for (const char* update : {"UPDATE project SET project_preview_image = ?",
                                   "UPDATE assembly SET assembly_preview_image = ?",
                                   "UPDATE board SET board_preview_image = ?"}) {
            QSqlQuery query(db);
            query.prepare(update);
            query.addBindValue(preview);
            done = done && query.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("bomb_previews");
    return done;
}

void timed(const char* door, const std::function<QString()>& work)
{
    QElapsedTimer timer;
    timer.start();
    const QString outcome = work();
    std::printf("%-44s %8lld ms   %s\n", door, timer.elapsed(), qPrintable(outcome.left(110)));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QByteArray bomb = previewBomb();
    std::printf("preview bomb: %d x %d declared, %lld MiB inflated, %d KiB stored; on the project, its assembly "
                "and %d boards\n\n",
                kSide, kSide, kInflated >> 20, int(bomb.size() / 1024), kBoards);

    timed("PNG reader alone, unguarded (one preview)", [&] {
        QBuffer buffer;
        buffer.setData(bomb.mid(4));
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        return reader.read().isNull() ? QString("null") : QString("decoded");
    });
    timed("decoder (one preview)", [&] {
        return persistence::decodeImage(bomb).isNull() ? QString("refused") : QString("decoded");
    });

    BenchApplication application;
    const int project = application.saveProject(std::vector<int>(kBoards, 0));
    const QString live = application.file("application.db3");
    if (!putPreviews(live, bomb))
        return 1;

    timed("open-project list (every project)", [&] {
        EntityCollection<IProject> projects;
        application.database().connect();
        const bool loaded = persistence::loadAllProjects(application.database(), projects);
        application.database().disconnect();
        return QString(loaded ? "listed %1" : "failed %1").arg(projects.size());
    });
    timed("open the project", [&] {
        CModel model;
        return model.load_from_db(&application.database(), 0, project, false) ? QString("opened") : QString("failed");
    });
    static const SchemaCheck schema = SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(Folders::share()));
    SchemaCheck::install(&schema);
    const StoredContentCheck check;
    BackupCheck::setContentCheck(&check);
    timed("check of the database as a backup", [&] {
        const QString problem = BackupCheck::problemOf(live);
        return problem.isEmpty() ? QString("passes") : problem;
    });
    const QString backups = application.file("DBBackups");
    CDatabaseBackuper backuper(live, backups);
    timed("backup made, listed and restored", [&] {
        if (!backuper.backup(CDatabaseBackuper::Regular))
            return QString("no backup");
        QStringList names;
        QStringList texts;
        QStringList problems;
        backuper.getBackups(names, texts, problems);
        const auto result = backuper.restoreBackup(names.value(0));
        return result == CDatabaseBackuper::Restored ? QString("restored") : backuper.restoreFailure();
    });
    BackupCheck::setContentCheck(nullptr);
    SchemaCheck::install(nullptr);

    SilentPrompt prompt;
    const QString file = application.file("kitchen.db3");
    if (!ProjectExportImport::exportProject(file, project, &application.database(), prompt) || !putPreviews(file, bomb))
        return 1;
    timed("import of an exchange file", [&] {
        std::string name;
        QString problem;
        const bool imported = ProjectExportImport::importProject(file, 0, name, &application.database(), nullptr, &problem);
        return imported ? QString("imported") : "refused: " + problem;
    });
    return 0;
}
