/*
 * Sets up a project and drives the widget in a fixed order: SetUp() makes the project with its one
 * assembly, material() and board() fill them, and build() creates the widget over what is there by
 * then. The tree lookups go through the widget member, which is null until a test sets it,
 * normally by build(). The prompt, project and assembly pointers refer to objects already handed
 * over to the controller or the model, so the fixture does not delete them. TearDown() removes the
 * widget before it replaces the model.
 */
#pragma once

// The material groups widget over a real project in the controller: materials stored through
// their commands in a real database file, boards in an assembly, a scripted prompt and
// stand-in material dialogs.

#include "../commands/ScriptedPrompt.h"
#include "../materials/TextureFolders.h"
#include "../model/ProjectFixture.h"
#include "NullBoardRenderSide.h"

#include "optimizer/ui/IOptimizerMaterialDialogs.h"
#include "optimizer/ui/MaterialOptimizationWidget.h"
#include "optimizer/ui/OptimizationColumns.h"
#include "optimizer/ui/OptimizerMaterialDialogs.h"
#include "optimizer/ui/ResolveMaterialsDialog.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CModel.h"
#include "Model/CProject.h"
#include "Model/CTextureImage.h"
#include "commands/AddNewMaterialCommand.h"
#include "commands/CController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

// Records what the optimizer asked of the material dialogs and answers as told.
struct StandInDialogs : IOptimizerMaterialDialogs
{
    struct StockRequest
    {
        int materialId;
        int materialType;
        double thickness;
    };

    bool openMaterials(QWidget*, const QString& filter) override
    {
        materialFilters.push_back(filter);
        // The call is recorded first, then the hook runs, then the answer is given, so a hook sees
        // the state as it is while the dialog is open. An empty hook is skipped.
        if (whileOpen)
            whileOpen();
        return acceptMaterials;
    }

    // Accepts each request; unlike openMaterials() it has no switch for a cancelled dialog.
    bool openStockSizes(QWidget*, int materialId, int materialType, double thickness) override
    {
        stockRequests.push_back({materialId, materialType, thickness});
        return true;
    }

    // Set to false to play a dialog that the user cancels.
    bool acceptMaterials = true;
    std::function<void()> whileOpen;
    std::vector<QString> materialFilters;
    std::vector<StockRequest> stockRequests;
};

class MaterialGroups : public TextureFolders
{
protected:
    using Col = OptimizationColumns::Column;

    void SetUp() override
    {
        TextureFolders::SetUp();
        // The board class keeps a pointer to a member of this fixture, so TearDown() has to clear
        // it before the fixture is destroyed.
        CBoard::setRenderSide(&m_renderSide);
        controller = CController::getController();
        // The raw pointer stays with the fixture so that tests can queue answers and read
        // questions, while the unique_ptr on the next line passes ownership on.
        prompt = new ScriptedPrompt;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(prompt));
        // The controller comes from a static getter and is not made anew here, so each test starts
        // by giving it a fresh model.
        controller->newModel();
        auto owned = std::make_unique<CProject>();
        project = owned.get();
        project->setName("Shop");
        project->setUnits(eUnits::eMetric);
        project->setProjectDimension({3000, 3000, 3000});
        assembly = new CAssembly;
        assembly->setName("Case");
        assembly->setDimensions({1000, 1000, 1000});
        project->insertAssembly(assembly, -1);
        // Ownership passes to the model here; the project pointer taken above keeps access for the
        // tests.
        model()->setCurrentProject(owned.release());
    }

    void TearDown() override
    {
        OptimizerMaterialDialogs::install(nullptr);
        // Deletes the widget along with its host. This comes before newModel(), because the tree's
        // rows hold raw pointers to the boards of the project.
        host.reset();
        controller->newModel();
        CBoard::setRenderSide(nullptr);
        TextureFolders::TearDown();
    }

    // The cast is unchecked and relies on the controller's model being a CModel.
    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }

    // A material with one stock size (its own width, length and thickness); its id.
    int material(const QString& name, int type, double width, double length, double thickness, int grain = 2,
                 eUnits units = eUnits::eMetric)
    {
        auto* command = new AddNewMaterialCommand;
        command->m_name = name;
        command->m_type = type;
        command->m_opacity = 1.0;
        command->m_scaleX = 1.0;
        command->m_scaleY = 1.0;
        command->m_width = width;
        command->m_length = length;
        command->m_thickness = thickness;
        command->m_units = units;
        command->m_grainDirection = grain;
        // The picture file is named after the material in lower case, so Ply gives ply.png, and
        // names that differ just in case would share one file.
        const CTextureImage image(picture(name.toLower() + ".png", Qt::darkYellow));
        command->setTextureImage(&image);
        std::vector<CActionInfo> announced;
        // The command's result does not carry the new id, so it is picked up from the change the
        // controller announces while the command runs.
        const auto connection = QObject::connect(controller, &IController::ModelChanged,
                                                 [&announced](const std::vector<CActionInfo>& r) { announced = r; });
        std::list<std::string> messages;
        // EXPECT and not ASSERT, since a fatal assertion can stand only in a function that returns
        // void.
        EXPECT_TRUE(controller->executeCommand(command, &messages));
        // The lambda refers to a local vector, so the connection must not outlive this call.
        QObject::disconnect(connection);
        // The id is the first one in the first announced change; 0 means that nothing was
        // announced.
        return announced.empty() ? 0 : announced.front().getDetails()->getIdentifier()->ids.at(0);
    }

    // A board length long along its grain, width wide, of that material, in the container.
    template <class Container = CAssembly>
    CBoard* board(const std::string& name, int materialId, double length, double width, double thickness,
                  Container* container = nullptr)
    {
        // Length comes before width in the parameters but after it in the dimensions: a board of
        // length 40 and width 20 is made as {20, 40, 0.75}. The material id is not checked, so a
        // test can pass one that does not exist.
        CBoard* b = fixture::board(name, eDepth, {width, length, thickness});
        b->setTextureId(materialId);
        if (container)
            container->insertBoard(b, -1);
        else
            assembly->insertBoard(b, -1);
        return b;
    }

    MaterialOptimizationWidget* build()
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 600);
        // The host owns the widget as its parent, so this pointer is valid as long as the host is.
        widget = new MaterialOptimizationWidget(host.get());
        widget->resize(1200, 600);
        host->show();
        // Mouse events sent by the tests need a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        return widget;
    }

    QTreeWidget* tree() const { return widget->findChild<QTreeWidget*>("materialsTreeWgt"); }
    // The material type doubles as the row of its category; a type without a category, such as 3,
    // gives null.
    QTreeWidgetItem* category(int type) const { return tree()->topLevelItem(type); }

    // The index picks among groups of the same name and counts down on a name match alone. For
    // group("Oak", 1) the first Oak lowers it from 1 to 0 and the second is returned.
    QTreeWidgetItem* group(const QString& name, int index = 0) const
    {
        for (int c = 0; c < tree()->topLevelItemCount(); ++c)
            for (int g = 0; g < category(c)->childCount(); ++g)
                if (category(c)->child(g)->text(0) == name && index-- == 0)
                    return category(c)->child(g);
        return nullptr;
    }

    // Gives the first board of that name in tree order, or null, which tests use to show that a
    // board was left out. Names should therefore be unique within a test.
    QTreeWidgetItem* boardItem(const QString& name) const
    {
        for (int c = 0; c < tree()->topLevelItemCount(); ++c)
            for (int g = 0; g < category(c)->childCount(); ++g)
                for (int b = 0; b < category(c)->child(g)->childCount(); ++b)
                    if (category(c)->child(g)->child(b)->text(0) == name)
                        return category(c)->child(g)->child(b);
        return nullptr;
    }

    QStringList childNames(const QTreeWidgetItem* parent) const
    {
        QStringList names;
        for (int i = 0; i < parent->childCount(); ++i)
            names << parent->child(i)->text(0);
        return names;
    }

    // Null when the cell holds no combo box, as in a board's row that has no size of its own.
    QComboBox* comboOf(QTreeWidgetItem* item, int column = Col::kMaterialSize) const
    {
        return qobject_cast<QComboBox*>(tree()->itemWidget(item, column));
    }

    // Searches below the host, so build() must have run.
    ResolveMaterialsDialog* conflictsDialog() const { return host->findChild<ResolveMaterialsDialog*>(); }

    CController* controller = nullptr;
    ScriptedPrompt* prompt = nullptr;
    CProject* project = nullptr;
    CAssembly* assembly = nullptr;
    std::unique_ptr<QWidget> host;
    MaterialOptimizationWidget* widget = nullptr;

private:
    NullBoardRenderSide m_renderSide;
};
