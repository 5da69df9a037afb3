/*
 * Builds a set of packing instances, either from a folder of JSON files or from a seed. Reading
 * sorts the files by number, parses each into a job and then looks in the folder's README for
 * published counts, which stay at -1 when absent. Both ways give instances with a class from 1 to
 * 10 and turnable boards, so the runs can treat them alike.
 */
#include "ClassSet.h"

#include "JobGenerator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kSizes[] = {20, 40, 60, 80, 100};

// Drops thousands separators, so " 6,980 " becomes 6980. Text that is no number gives 0.
long number(QString text)
{
    return text.remove(QLatin1Char(',')).trimmed().toLong();
}

} // namespace

ClassSet ClassSet::read(const QString& dir, QString& error)
{
    ClassSet set;
    set.title = QStringLiteral("the set in %1").arg(dir);
    const QDir folder(dir);
    QStringList files = folder.entryList({QStringLiteral("*.json")}, QDir::Files);
    // N.json in the order of N.
    std::sort(files.begin(), files.end(), [](const QString& l, const QString& r) {
        // Compares as numbers, so 10.json follows 9.json, which a text sort would reverse. A name
        // that does not start with a number counts as 0.
        return l.section(QLatin1Char('.'), 0, 0).toInt() < r.section(QLatin1Char('.'), 0, 0).toInt();
    });
    if (files.isEmpty()) {
        error = QStringLiteral("no instances in %1").arg(dir);
        return set;
    }
    for (const QString& file : files) {
        Instance instance;
        // The first unreadable file ends the reading. The set then holds the instances before it,
        // so the caller has to test error rather than the instance count.
        if (!readInstance(folder.filePath(file), instance)) {
            error = QStringLiteral("%1 is not an instance").arg(folder.filePath(file));
            return set;
        }
        set.instances.push_back(std::move(instance));
    }
    // Published counts are optional: a missing README is not an error.
    readPublished(folder.filePath(QStringLiteral("README.md")), set);
    return set;
}

bool ClassSet::readInstance(const QString& path, Instance& out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Broken JSON yields an empty object, whose empty name then fails the class match below.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    out.name = root.value(QStringLiteral("Name")).toString();
    // The class comes from the name: "CLASS03_020_1" gives 3.
    static const QRegularExpression classOf(QStringLiteral("^CLASS(\\d+)_"));
    const QRegularExpressionMatch match = classOf.match(out.name);
    const QJsonArray objects = root.value(QStringLiteral("Objects")).toArray();
    if (!match.hasMatch() || objects.isEmpty())
        return false;
    out.jobClass = match.captured(1).toInt();
    // The first object alone gives the sheet size.
    const QJsonObject bin = objects.first().toObject();
    out.job.stock.first = bin.value(QStringLiteral("Length")).toInt();
    out.job.stock.second = bin.value(QStringLiteral("Height")).toInt();
    for (const QJsonValue& value : root.value(QStringLiteral("Items")).toArray()) {
        const QJsonObject item = value.toObject();
        const CuttingJob::Board board{item.value(QStringLiteral("Length")).toInt(),
                                      item.value(QStringLiteral("Height")).toInt(), true};
        // A demand of 3 adds three equal boards; a missing or zero demand adds none.
        for (int d = 0; d < item.value(QStringLiteral("Demand")).toInt(); ++d)
            out.job.boards.push_back(board);
    }
    // The class is used as an index into arrays of kClasses + 1 entries, so a value outside 1 to
    // 10 must be refused here.
    return out.jobClass >= 1 && out.jobClass <= kClasses && out.job.stock.first > 0 && out.job.stock.second > 0
        && !out.job.boards.empty();
}

void ClassSet::readPublished(const QString& readme, ClassSet& set)
{
    QFile file(readme);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // The table's row "| sheets | 972 | ... | 6,980 |": the classes, then all.
    static const QRegularExpression row(QStringLiteral("^\\|\\s*sheets\\s*\\|(.*)\\|\\s*$"),
                                        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch table = row.match(text);
    if (table.hasMatch()) {
        const QStringList cells = table.captured(1).split(QLatin1Char('|'));
        // Ten classes and the total make 11 cells. A row of another length is ignored, since its
        // cells could not be matched to classes.
        if (cells.size() == kClasses + 1) {
            // The row lists class 1 first and the total last, while the array keeps the total at
            // index 0: cell 0 goes to index 1 and cell 10 to index 0.
            for (int c = 0; c < kClasses; ++c)
                set.published[c + 1] = number(cells[c]);
            set.published[0] = number(cells[kClasses]);
        }
    }
    // Matches text such as "(2BP|O|G): 1,234 in all", which gives 1234.
    static const QRegularExpression fixed(QStringLiteral("\\(2BP\\|O\\|G\\):\\s*([\\d,]+) in all"));
    const QRegularExpressionMatch total = fixed.match(text);
    if (total.hasMatch())
        set.publishedFixed = number(total.captured(1));
}

// Makes 10 classes times 5 sizes times perSize instances, 500 for a perSize of 10. The same seed
// repeats the same job seeds.
ClassSet ClassSet::generated(unsigned seed, int perSize)
{
    ClassSet set;
    set.title = QStringLiteral("generated instances, seed %1").arg(seed);
    for (int c = 1; c <= kClasses; ++c)
        for (const int items : kSizes)
            for (int i = 1; i <= perSize; ++i) {
                Instance instance;
                instance.jobClass = c;
                // Zero-padded like the pattern readInstance accepts: class 3, 20 items, i of 1
                // gives "CLASS03_020_1".
                instance.name = QStringLiteral("CLASS%1_%2_%3").arg(c, 2, 10, QLatin1Char('0')).arg(items, 3, 10, QLatin1Char('0')).arg(i);
                // Seeds apart from those of the other benchmarks' class jobs.
                const unsigned jobSeed = seed * 1000003u + static_cast<unsigned>(c * 10007 + items * 101 + i);
                // The generator counts classes from 0, the set from 1. With seed 1, class 1, 20
                // items and i of 1, the job seed is 1000003 + 10007 + 2020 + 1 = 1012031.
                instance.job = JobGenerator::ofClass(c - 1, items, jobSeed);
                for (CuttingJob::Board& b : instance.job.boards)
                    b.rotatable = true;
                set.instances.push_back(std::move(instance));
            }
    return set;
}
