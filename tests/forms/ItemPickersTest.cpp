// The container and assembly pickers over a loaded project: which items they offer, in which
// order, what they leave out, and what they hand back.

#include "ShopProjectFixture.h"

#include "Forms/ContainerListDialog.h"
#include "Forms/MergeAssembliesDialog.h"

#include "Model/EntityGraphOperations.h"

#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Pickers : public ShopProjectFixture
{
protected:
    // "Base" is renamed b; B and a follow it in the collection.
    void loadBBa()
    {
        load([](CProject& project) {
            int id = -1;
            project.getAssemblyByNumber(0, id)->setName("b");
            for (const char* name : {"B", "a"}) {
                auto* assembly = new CAssembly;
                assembly->setName(name);
                project.insertAssembly(assembly, -1);
            }
        });
    }

    static QStringList rows(const ItemPickerDialog& dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.form().listWidget->count(); ++i)
            names << dialog.form().listWidget->item(i)->text();
        return names;
    }
};

TEST_F(Pickers, ContainersByNameAssembliesInCollectionOrder)
{
    loadBBa();
    ContainerListDialog containers(ItemIdentifier(), nullptr);
    MergeAssembliesDialog assemblies(ItemIdentifier(), nullptr);
    // The door and the drawer inside b are containers, but not the project's own.
    EXPECT_EQ(rows(containers), (QStringList{"B", "a", "b"}));
    EXPECT_EQ(rows(assemblies), (QStringList{"b", "B", "a"}));
    EXPECT_EQ(containers.windowTitle(), QStringLiteral("Pick a container"));
    EXPECT_EQ(assemblies.windowTitle(), QStringLiteral("Pick second assembly to merge"));
}

TEST_F(Pickers, TheGivenIdentifierIsLeftOutAndTheFirstRowIsCurrent)
{
    loadBBa();
    const ItemIdentifier b = identifierOf(*assemblyAt(0));
    ContainerListDialog containers(b, nullptr);
    MergeAssembliesDialog assemblies(b, nullptr);
    EXPECT_EQ(rows(containers), (QStringList{"B", "a"}));
    EXPECT_EQ(rows(assemblies), (QStringList{"B", "a"}));
    EXPECT_EQ(containers.selectedContainer(), identifierOf(*assemblyAt(1)));
    EXPECT_EQ(assemblies.selectedAssembly(), identifierOf(*assemblyAt(1)));
    assemblies.form().listWidget->setCurrentRow(1);
    EXPECT_EQ(assemblies.selectedAssembly(), identifierOf(*assemblyAt(2)));
}

TEST_F(Pickers, TwoAssembliesOfOneNameAreBothOffered)
{
    load([](CProject& project) {
        auto* assembly = new CAssembly;
        assembly->setName("Base");
        project.insertAssembly(assembly, -1);
    });
    ContainerListDialog containers(ItemIdentifier(), nullptr);
    ASSERT_EQ(rows(containers), (QStringList{"Base", "Base"}));
    EXPECT_EQ(containers.form().listWidget->item(0)->data(ItemPickerDialog::kIdentifierRole).value<ItemIdentifier>(),
              identifierOf(*assemblyAt(0)));
    EXPECT_EQ(containers.form().listWidget->item(1)->data(ItemPickerDialog::kIdentifierRole).value<ItemIdentifier>(),
              identifierOf(*assemblyAt(1)));
}

TEST_F(Pickers, AnEmptyListCanOnlyBeCancelled)
{
    load();
    const ItemIdentifier onlyAssembly = identifierOf(*assemblyAt(0));
    ContainerListDialog containers(onlyAssembly, nullptr);
    MergeAssembliesDialog assemblies(onlyAssembly, nullptr);
    for (const ItemPickerDialog* dialog : {static_cast<ItemPickerDialog*>(&containers),
                                           static_cast<ItemPickerDialog*>(&assemblies)}) {
        EXPECT_EQ(dialog->form().listWidget->count(), 0);
        EXPECT_FALSE(dialog->form().listWidget->isEnabled());
        EXPECT_FALSE(dialog->form().okButton->isEnabled());
        EXPECT_TRUE(dialog->form().cancelButton->isEnabled());
    }
    EXPECT_EQ(containers.selectedContainer().type, eInvalidItem);
    EXPECT_EQ(assemblies.selectedAssembly().type, eInvalidItem);
}

} // namespace
