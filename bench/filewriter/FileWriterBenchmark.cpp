// One save of a 4 KB file beside 0 and 200,000 other files: the writer against QSaveFile, in
// the same run. The writer looks only at its own partial names beside the target, so the files
// around it should cost nothing. And the same save once all 32 partial names are taken by files
// without the writer's mark (the user's, or killed writers' where the disk keeps no marks):
// the writer takes a spare name and lists the folder for spare leftovers.

#include "FileReplacement.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace
{
const QByteArray kContent(4096, 'x');

// A folder holding that many empty files, made once for the whole run.
const QString& folderWith(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[files];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        for (int file = 0; file < files; ++file) {
            const QByteArray name = QFile::encodeName(folder->filePath(QStringLiteral(".report.csv.%1").arg(file)));
            ::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644));
        }
    }
    static QString path;
    path = folder->path();
    return path;
}

void BM_Writer(benchmark::State& state)
{
    const QString target = folderWith(int(state.range(0))) + QStringLiteral("/report.csv");
    QString reason;
    for (auto _ : state)
        if (!FileReplacement::writeBytes(target, kContent, reason))
            state.SkipWithError(reason.toUtf8().constData());
}

void BM_QSaveFile(benchmark::State& state)
{
    const QString target = folderWith(int(state.range(0))) + QStringLiteral("/report.csv");
    for (auto _ : state) {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(kContent) != kContent.size() || !file.commit())
            state.SkipWithError("QSaveFile failed");
    }
}

// A folder of that many files and a file of each of the 32 partial names of report.csv.
const QString& folderWithNamesTaken(int files)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    std::unique_ptr<QTemporaryDir>& folder = folders[files];
    if (!folder) {
        folder = std::make_unique<QTemporaryDir>();
        for (int file = 0; file < files; ++file) {
            const QByteArray name = QFile::encodeName(folder->filePath(QStringLiteral(".report.csv.%1").arg(file)));
            ::close(::open(name.constData(), O_CREAT | O_WRONLY, 0644));
        }
        for (int slot = 0; slot < 32; ++slot) {
            const QString name = QStringLiteral(".report.csv.plankvane-partial-%1").arg(slot, 2, 10, QLatin1Char('0'));
            ::close(::open(QFile::encodeName(folder->filePath(name)).constData(), O_CREAT | O_WRONLY, 0644));
        }
    }
    static QString path;
    path = folder->path();
    return path;
}

void BM_WriterAllNamesTaken(benchmark::State& state)
{
    const QString target = folderWithNamesTaken(int(state.range(0))) + QStringLiteral("/report.csv");
    QString reason;
    for (auto _ : state)
        if (!FileReplacement::writeBytes(target, kContent, reason))
            state.SkipWithError(reason.toUtf8().constData());
}

BENCHMARK(BM_Writer)->Arg(0)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriterAllNamesTaken)->Arg(0)->Arg(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QSaveFile)->Arg(0)->Arg(200000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
