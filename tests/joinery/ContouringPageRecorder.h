#pragma once

// What a page told its panel: the messages it shows now (in the order first shown), every
// show in order, and the Save state of its last check.

#include "ui/joinery-and-contouring/AbstractSetupPage.h"

#include "Widgets/FractionSpinBox.h"

#include <QObject>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <ostream>

struct ContouringPageRecorder
{
    QStringList shown;
    QStringList shows;
    bool saving = true;
    int previews = 0;

    void attach(AbstractSetupPage& page)
    {
        QObject::connect(&page, &AbstractSetupPage::showMessage, &page, [this](const QString& text) {
            shows << text;
            if (!shown.contains(text))
                shown << text;
        });
        QObject::connect(&page, &AbstractSetupPage::eraseMessage, &page,
                         [this](const QString& text) { shown.removeAll(text); });
        QObject::connect(&page, &AbstractSetupPage::enableSaving, &page, [this](bool enable) { saving = enable; });
        QObject::connect(&page, &AbstractSetupPage::updatePreview, &page, [this] { ++previews; });
    }
};

inline FractionSpinBox* boxOf(QWidget& page, const char* name)
{
    return page.findChild<FractionSpinBox*>(QString::fromLatin1(name));
}

inline bool shownRed(const FractionSpinBox* box)
{
    return box->styleSheet().contains(QStringLiteral("#ff0000"));
}

inline void clickCaption(QWidget& page, const char* name)
{
    QTest::mouseClick(page.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}
