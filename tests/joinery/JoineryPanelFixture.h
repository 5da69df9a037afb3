#pragma once

// The one-edge joinery panel over a board of the loaded project (a real database
// file), without a view: the tests drive its tab bar and boxes with real clicks and keys and
// keep the panel's message lines as the dock's message strip would.

#include "BoxBoard.h"
#include "LoadedProjectFixture.h"

#include "ui/joinery-and-contouring/AbstractJoinerySetupPage.h"
#include "ui/joinery-and-contouring/JoineryForm.h"

#include "Model/CBoard.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Model/IModel.h"
#include "Model/eHierarchyLevelType.h"
#include "Widgets/FractionSpinBox.h"
#include "Widgets/TabBar.h"

#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <memory>

class JoineryPanelFixture : public LoadedProjectFixture
{
protected:
    void SetUp() override
    {
        LoadedProjectFixture::SetUp();
        int id = -1;
        side = loadedBase()->getBoardByNumber(kShelf, id);
        ASSERT_EQ(side->getName(), "Shelf");
        model()->setCurrentItem(side);
        model()->setCurrentLevel(eBoardInAssemblyLevel);
        form = std::make_unique<JoineryForm>();
        QObject::connect(form.get(), &AbstractDockablePanelForm::writeMessageSignal, form.get(),
                         [this](Messaging::MessageType, const QString&, const QString& text) { lines << text; });
        QObject::connect(form.get(), &AbstractDockablePanelForm::eraseMessageSignal, form.get(),
                         [this](const QString&, const QString& text) { lines.removeAll(text); });
        QObject::connect(form.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, form.get(),
                         [this](const QString&) { lines.clear(); });
    }

    // "Shelf" stands clear of the assembly's sides, "Bottom" in its corner at the origin.
    void addItems() override
    {
        base->insertBoard(boxBoard("Shelf", {600, 18, 400}, {20, 100, 20}), -1);
        base->insertBoard(boxBoard("Bottom", {600, 18, 400}), -1);
    }

    void enterBoard(int number)
    {
        int id = -1;
        side = loadedBase()->getBoardByNumber(number, id);
        model()->setCurrentItem(side);
    }

    // Opens the panel on an edge of the current board, that edge current, as the dock does.
    void open(double length, double thickness, const CJoinery* joinery = nullptr, bool imperial = false,
              int edgeIndex = kEdge)
    {
        int id = -1;
        ASSERT_NE(side->getEdgeByIndex(edgeIndex, id), nullptr);
        side->edges().setCurrentId(id);
        form->init({length, thickness, 540.0, imperial, edgeIndex, nullptr, joinery});
    }

    void clickTab(const QString& caption)
    {
        for (QPushButton* button : form->findChild<TabBar*>(QStringLiteral("tabBarWidget"))->findChildren<QPushButton*>())
            if (button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    FractionSpinBox* box(int tab, const char* name) const
    {
        auto* found = form->page(tab)->findChild<FractionSpinBox*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    double value(int tab, const char* name) const { return box(tab, name)->value(); }

    bool saveEnabled() const { return form->findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled(); }

    std::unique_ptr<CJoinery> generated()
    {
        QString error;
        auto result = form->generateJoinery(error);
        lastError = error;
        accepted = result.first;
        return std::move(result.second);
    }

    static constexpr int kShelf = 1;
    static constexpr int kBottom = 2;
    static constexpr int kEdge = 0;

    CBoard* side = nullptr;
    std::unique_ptr<JoineryForm> form;
    QStringList lines;
    QString lastError;
    bool accepted = false;
};
