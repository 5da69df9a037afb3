#pragma once

#include "CuttingJob.h"

#include <QString>

#include <vector>

// Instances of the ten classic classes of two-dimensional bin packing (Berkey and Wang 1 to 6,
// Martello and Vigo 7 to 10), read from the set's folder or made from a seed, with the best
// published counts when the folder's README gives them.
struct ClassSet
{
    static constexpr int kClasses = 10;

    struct Instance
    {
        QString name;
        int jobClass = 1; // 1 to kClasses
        CuttingJob job;   // boards turnable; the runs fix them where asked
    };

    QString title;
    std::vector<Instance> instances;
    // Per class 1 to kClasses and in all (index 0), with parts free to turn; -1 where unknown.
    long published[kClasses + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // In all, with parts fixed; -1 where unknown.
    long publishedFixed = -1;

    // Every N.json of the folder; error says why when the folder cannot be read.
    static ClassSet read(const QString& dir, QString& error);
    // perSize instances of each class and each size of 20, 40, ... 100 items.
    static ClassSet generated(unsigned seed, int perSize);

private:
    static bool readInstance(const QString& path, Instance& out);
    static void readPublished(const QString& readme, ClassSet& set);
};
