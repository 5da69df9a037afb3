#pragma once

// The optimizer window over a real project: birch ply boards that need a sheet each, stock
// sizes from the materials in a real database, the settings file in a folder of its own and
// an engine the test can hold.

#include "../materialgroups/MaterialGroupsFixture.h"
#include "BlockingEngine.h"

#include "optimizer/ui/CuttingLayoutWidget.h"
#include "optimizer/ui/OptimizerDialog.h"
#include "optimizer/ui/OTVTreeModel.h"

#include "Shell/Config.h"

#include <QPointer>
#include <QTemporaryDir>

class OptimizerWindow : public MaterialGroups
{
protected:
    void SetUp() override
    {
        MaterialGroups::SetUp();
        m_previousDataFolder = Config::instance()->m_dataFolder;
        Config::instance()->m_dataFolder = m_settingsDir.path();
        ply = material("Birch ply", 1, 1000, 500, 18, 0);
        for (const char* name : {"Top", "Bottom", "Shelf"})
            boards.push_back(board(name, ply, 900, 400, 18));
    }

    void TearDown() override
    {
        delete window.data();
        Config::instance()->m_dataFolder = m_previousDataFolder;
        MaterialGroups::TearDown();
    }

    OptimizerDialog& open()
    {
        window = new OptimizerDialog(nullptr, [this] {
            auto made = std::make_unique<BlockingEngine>();
            engine = made.get();
            return made;
        });
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        return *window;
    }

    CuttingLayoutWidget& layout() const { return *window->form().cuttingLayoutWidget; }
    const CuttingLayoutWidgetForm& layoutForm() const { return layout().form(); }
    MaterialOptimizationWidget* list() const { return window->materialList(); }
    QTreeWidget* listTree() const { return list()->findChild<QTreeWidget*>("materialsTreeWgt"); }

    QTreeWidgetItem* listGroup(const QString& name) const
    {
        for (int c = 0; c < listTree()->topLevelItemCount(); ++c)
            for (int g = 0; g < listTree()->topLevelItem(c)->childCount(); ++g)
                if (listTree()->topLevelItem(c)->child(g)->text(0) == name)
                    return listTree()->topLevelItem(c)->child(g);
        return nullptr;
    }

    // Boards an earlier run took start unchecked in the parts tree; the user checks them again.
    void checkAllParts()
    {
        QAbstractItemModel* parts = layout().getTreeModel();
        for (int row = 0; row < parts->rowCount(); ++row)
            parts->setData(parts->index(row, 2), Qt::Checked, Qt::CheckStateRole);
    }

    void clickOptimize()
    {
        checkAllParts();
        QTest::mouseClick(layoutForm().optimizeButton, Qt::LeftButton);
    }

    // Optimize clicked and the run waited for.
    void optimize()
    {
        clickOptimize();
        waitForRun();
    }

    // Two acrylic screens of 900 x 400 cut on 1000 x 500 sheets: five sheets.
    void optimizeTwoAcrylicScreens()
    {
        const int acrylic = material("Acrylic", 2, 1000, 500, 18, 0);
        board("Screen", acrylic, 900, 400, 18);
        board("Guard", acrylic, 900, 400, 18);
        open();
        optimize();
        ASSERT_EQ(layout().results.count(), 5);
    }

    void waitForRun()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 20000));
    }

    // A run held on its engine.
    void startHeldRun()
    {
        ASSERT_NE(engine, nullptr);
        engine->block = true;
        clickOptimize();
        ASSERT_TRUE(window->isRunning());
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->waiting.load(); }, 20000));
    }

    bool noted(const QString& title) const
    {
        for (const ScriptedPrompt::Question& note : prompt->notes)
            if (note.title == title)
                return true;
        return false;
    }

    int ply = 0;
    std::vector<CBoard*> boards;
    QPointer<OptimizerDialog> window;
    BlockingEngine* engine = nullptr;

private:
    QTemporaryDir m_settingsDir;
    QString m_previousDataFolder;
};
