#pragma once

// The captions a user reads down a panel: every visible label's text and every visible group
// box's title, from the top, left to right within a line.

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

inline QStringList visibleCaptions(const QWidget& panel)
{
    std::vector<std::pair<QPoint, QString>> captions;
    const auto add = [&](const QWidget* widget, const QString& text) {
        if (widget->isVisibleTo(&panel) && !text.isEmpty())
            captions.emplace_back(widget->mapTo(&panel, QPoint(0, 0)), text);
    };
    for (const QLabel* label : panel.findChildren<QLabel*>())
        add(label, label->text());
    for (const QGroupBox* box : panel.findChildren<QGroupBox*>())
        add(box, box->title());
    std::stable_sort(captions.begin(), captions.end(), [](const auto& a, const auto& b) {
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    QStringList texts;
    for (const auto& caption : captions)
        texts << caption.second;
    return texts;
}
