// The classic ten classes of two-dimensional bin packing cut by today's search and the earlier
// one, with parts free to turn and with parts fixed: per class and in all the sheets, the best
// published count, the engine's bound, the layouts the checker refuses and the longest and total
// seconds of a solve. Either the set read from its folder or instances made by the generator of
// the same classes on a seed, to see that the search is not fitted to the set.
//
//   optimizer_classes [--dir FOLDER] [--generated SEED] [--per-size N] [--only old|new]
//                     [--parts free|fixed] [--classes 1,2,...]
//
// The folder defaults to $PV_CLASS_DIR; its README's table gives the published counts.
#include "ClassRun.h"
#include "ClassSet.h"
#include "ClassTable.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Arguments
{
    QString dir;
    bool generated = false;
    unsigned seed = 1;
    int perSize = 10;
    bool runOld = true;
    bool runNew = true;
    bool turnable = true;
    bool fixed = true;
    QStringList classes; // all when empty
};

bool parse(const QStringList& args, Arguments& out)
{
    out.dir = QString::fromLocal8Bit(qgetenv("PV_CLASS_DIR"));
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--dir") && hasValue) {
            out.dir = args[++i];
        } else if (a == QLatin1String("--generated") && hasValue) {
            out.generated = true;
            out.seed = args[++i].toUInt();
        } else if (a == QLatin1String("--per-size") && hasValue) {
            out.perSize = std::max(1, args[++i].toInt());
        } else if (a == QLatin1String("--parts") && hasValue) {
            const QString which = args[++i];
            out.turnable = which == QLatin1String("free");
            out.fixed = which == QLatin1String("fixed");
        } else if (a == QLatin1String("--classes") && hasValue) {
            out.classes = args[++i].split(QLatin1Char(','));
        } else if (a == QLatin1String("--only") && hasValue) {
            const QString which = args[++i];
            out.runOld = which == QLatin1String("old");
            out.runNew = which == QLatin1String("new");
        } else {
            return false;
        }
    }
    return out.generated || !out.dir.isEmpty();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    Arguments args;
    if (!parse(app.arguments(), args)) {
        std::fprintf(stderr, "usage: optimizer_classes [--dir FOLDER] [--generated SEED] [--per-size N] "
                             "[--only old|new] [--parts free|fixed] [--classes 1,2,...]\n(the folder defaults to $PV_CLASS_DIR)\n");
        return 2;
    }
    QString error;
    ClassSet set = args.generated ? ClassSet::generated(args.seed, args.perSize) : ClassSet::read(args.dir, error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!args.classes.isEmpty())
        set.instances.erase(std::remove_if(set.instances.begin(), set.instances.end(),
                                           [&](const ClassSet::Instance& i) {
                                               return !args.classes.contains(QString::number(i.jobClass));
                                           }),
                            set.instances.end());
    std::printf("%s: %zu instances\n", qPrintable(set.title), set.instances.size());
    for (const bool turnable : {true, false}) {
        if (!(turnable ? args.turnable : args.fixed))
            continue;
        ClassTable table(set, turnable);
        if (args.runOld)
            table.add(ClassRun::of(set, turnable, ClassRun::Search::Old));
        if (args.runNew)
            table.add(ClassRun::of(set, turnable, ClassRun::Search::New));
        table.print(stdout);
    }
    return 0;
}
