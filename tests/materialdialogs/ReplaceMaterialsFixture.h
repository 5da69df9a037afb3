/*
 * Builds a project with boards at several depths, gives them known materials and saves it, so that
 * tests of replacing materials start from a fixed state. The boards have to exist by the time
 * SetUp looks them up by name to set their materials; addItems supplies those the base fixture
 * lacks. After the save, the name of each board's material is kept in initial. A test then changes
 * materials through a dialog or table and compares boardMaterials with initialWith, which derives
 * the expected result from that snapshot.
 */
#pragma once

// A saved project whose boards use three stored materials, Alder, Birch and Cherry (ids in that
// order), and a fourth, Douglas, that no board uses:
//   assembly "Base": Side (Alder), Shelf (Cherry)
//     door "Front": Panel (Alder), with hardware "Knob": Knob plate (Alder)
//     door "Front": Glass (Cherry)
//     drawer "Tray": Tray bottom (Alder)
//     hardware "Hinge": Hinge plate (Alder)
//   assembly "Top": Top board (Birch)

#include "DialogDriving.h"
#include "MaterialDialogsFixture.h"

#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CHardware.h"
#include "Model/CProject.h"
#include "ui/materials/MaterialsDialog.h"
#include "ui/materials/Private/MaterialsTableColumns.h"
#include "ui/widgets/StyledTableView.h"

#include <QPushButton>

#include <map>
#include <string>

// Boards are addressed by name throughout, so every board added here needs a name of its own;
// containers may share one, as the two doors do.
class ReplaceMaterialsFixture : public MaterialDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, because the lookups below need the open project and its boards.
        MaterialDialogsFixture::SetUp();
        // The order of these four calls matters: tests list the table's signals in the order
        // Alder, Birch, Cherry.
        alder = storeMaterial("Alder", 1, Qt::red);
        birch = storeMaterial("Birch", 1, Qt::green);
        cherry = storeMaterial("Cherry", 1, Qt::blue);
        douglas = storeMaterial("Douglas", 1, Qt::yellow);
        // Douglas is left out on purpose, as a target that has no boards and so no row until
        // something is replaced by it.
        const std::map<std::string, int> materials{{"Side", alder},        {"Shelf", cherry},       {"Panel", alder},
                                                   {"Knob plate", alder},  {"Glass", cherry},       {"Tray bottom", alder},
                                                   {"Hinge plate", alder}, {"Top board", birch}};
        for (const auto& [name, material] : materials)
            board(name)->setTextureId(material);
        // Saving follows the assignments so that the stored project already has these materials. A
        // failed save ends SetUp here and leaves initial empty.
        ASSERT_TRUE(controller->saveModel());
        initial = boardMaterials();
    }

    // Side is not made here although SetUp gives it a material, so it has to come with base. Inner
    // containers are filled before they are inserted into the outer ones.
    void addItems() override
    {
        base->insertBoard(plainBoard("Shelf"), -1);
        auto* front = container<CDoor>("Front", {700, 596, 18});
        front->insertBoard(plainBoard("Panel", {700, 596, 18}), -1);
        auto* knob = container<CHardware>("Knob", {20, 20, 18});
        knob->insertBoard(plainBoard("Knob plate", {20, 20, 18}), -1);
        front->insertHardware(knob, -1);
        base->insertDoor(front, -1);
        auto* glassDoor = container<CDoor>("Front", {700, 596, 18});
        glassDoor->insertBoard(plainBoard("Glass", {700, 596, 18}), -1);
        base->insertDoor(glassDoor, -1);
        auto* tray = container<CDrawer>("Tray", {150, 560, 500});
        tray->insertBoard(plainBoard("Tray bottom", {12, 560, 500}), -1);
        base->insertDrawer(tray, -1);
        auto* hinge = container<CHardware>("Hinge", {40, 40, 20});
        hinge->insertBoard(plainBoard("Hinge plate", {40, 2, 20}), -1);
        base->insertHardware(hinge, -1);
        auto* top = container<CAssembly>("Top", {720, 600, 560});
        top->insertBoard(plainBoard("Top board"), -1);
        saved->insertAssembly(top, -1);
    }

    // Works for a type that can be made without arguments and has setName and setDimensions. The
    // result is a bare pointer that belongs to nothing until the caller inserts it into a parent.
    template <class Container>
    static Container* container(const std::string& name, geometry::Vec3 size)
    {
        auto* made = new Container;
        made->setName(name);
        made->setDimensions(size);
        return made;
    }

    // Leaves the material unset; SetUp assigns it later by name. The default size serves the
    // boards placed directly in an assembly.
    static CBoard* plainBoard(const std::string& name, geometry::Vec3 size = {700, 18, 540})
    {
        auto* made = new CBoard;
        made->setName(name);
        made->setDimensions(size);
        return made;
    }

    // Every board of the open project by name.
    std::map<std::string, CBoard*> boards() const
    {
        // Collected anew on each call, so boards added or removed in between are seen. The visit
        // reaches nested containers, such as Knob plate in a hardware in a door, and of two boards
        // with one name the later would replace the earlier.
        std::map<std::string, CBoard*> found;
        auto collect = [&found](IEntity& entity) {
            if (auto* board = dynamic_cast<CBoard*>(&entity))
                found[board->getName()] = board;
            return true;
        };
        model()->getCurrentProject()->forEachChild(collect);
        return found;
    }

    CBoard* board(const std::string& name) const
    {
        // Indexing a missing name yields a null pointer, which the check reports along with the
        // name. The map is a temporary, but the board it points to belongs to the project and
        // outlives it.
        CBoard* found = boards()[name];
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Each board's material name.
    std::map<std::string, std::string> boardMaterials() const
    {
        std::map<std::string, std::string> materials;
        for (const auto& [name, board] : boards()) {
            // Names are compared instead of ids so that a failed comparison can be read directly;
            // an id with no stored material shows as "none".
            const CMaterial* material = model()->getTexture(board->getTextureId());
            materials[name] = material ? material->getName() : "none";
        }
        return materials;
    }

    // The boards' materials as they started, with those of one material given another.
    std::map<std::string, std::string> initialWith(const std::string& from, const std::string& to) const
    {
        // Works on a copy, so initial stays usable for further comparisons. From Alder to Douglas,
        // for example, five entries change and Shelf, Glass and Top board stay as they were.
        std::map<std::string, std::string> expected = initial;
        for (auto& entry : expected)
            if (entry.second == from)
                entry.second = to;
        return expected;
    }

    // Once the materials dialog is up, picks the named material in it and applies.
    [[nodiscard]] static std::unique_ptr<QTimer> pickWhenAsked(const QString& name)
    {
        // The caller has to keep the returned timer until the dialog has been up, as destroying it
        // cancels the wait. The name is captured by value because the handler runs after this
        // function has returned.
        return whenDialogUp<MaterialsDialog>([name](MaterialsDialog& dialog) {
            auto* table = child<StyledTableView>(&dialog, "materialsTable");
            for (int row = 0; row < table->model()->rowCount(); ++row) {
                const QModelIndex cell = table->model()->index(row, MaterialsTableColumns::kName);
                if (cell.data().toString() != name)
                    continue;
                // The click position is in viewport coordinates, so a row scrolled out of view
                // must be brought in first or the click would miss it.
                table->scrollTo(cell);
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
            }
            click(&dialog, "applyButton");
        });
    }

    int alder = 0;
    int birch = 0;
    int cherry = 0;
    int douglas = 0;
    std::map<std::string, std::string> initial;
};
