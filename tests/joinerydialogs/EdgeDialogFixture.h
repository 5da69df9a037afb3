#pragma once

// The modal edge dialogs over the board-details panel of "Shelf" (18 thick, its outline 600 by
// 400, inside its assembly with room for joints on its long edges) in a project read back from a real database file,
// a configuration in a private folder and the scripted prompt. The tests click the dialogs'
// buttons and type into their boxes; a dialog one of them runs modally is answered by a timer
// that finds it.

#include "BoxBoard.h"
#include "MaterialFixture.h"
#include "TempConfiguration.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ContouringHandler.h"
#include "Widgets/FractionSpinBox.h"
#include "ui/holes/HoleSetupForm.h"

#include "Model/CBoard.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CProject.h"
#include "Model/CSurface.h"
#include "Model/EntityGraphOperations.h"
#include "Model/HoleType.h"
#include "Model/eHierarchyLevelType.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

class EdgeDialogFixture : public MaterialFixture
{
protected:
    void SetUp() override
    {
        MaterialFixture::SetUp();
        int id = -1;
        shelf = loadedBase()->getBoardByNumber(1, id);
        ASSERT_EQ(shelf->getName(), "Shelf");
        ItemIdentifier identifier;
        shelf->getIdentifier(&identifier);
        auto* enter = new CNestedCommands;
        enter->pushCommand(CSelectItemsCommand::create(identifier, false));
        enter->pushCommand(CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, identifier, true));
        ASSERT_TRUE(controller->executeCommand(enter, nullptr));
        panel = std::make_unique<BoardDetailsForm>(eBoardInAssembly);
        QObject::connect(panel.get(), &AbstractDockablePanelForm::eraseAllMessagesSignal, panel.get(),
                         [this](const QString&) { ++panelNotified; });
        QObject::connect(panel.get(), &AbstractDockablePanelForm::writeMessageSignal, panel.get(),
                         [this](Messaging::MessageType, const QString&, const QString& line) { panelLines << line; });
        panel->show();
        pickEdge(0);
    }

    void TearDown() override
    {
        panel.reset();
        MaterialFixture::TearDown();
    }

    void addItems() override { base->insertBoard(boxBoard("Shelf", {18, 600, 400}, {100, 0, 100}), -1); }

    // The edge at that position becomes current, as a pick does; the panel reloads its handler.
    void pickEdge(int position)
    {
        int id = -1;
        shelf->getEdgeByIndex(position, id);
        shelf->edges().setCurrentId(id);
        shelf->surfaces().setCurrentId(-1);
        panel->Update({CActionInfo(eEdge)});
    }

    ContouringHandler& handler() const { return panel->getContouringHandler(); }
    CEdge* edge(int position) const { return shelf->getEdgeByIndex(position); }

    // The dialog made of these arguments, shown and laid out.
    template <class Dialog, class... Arguments>
    static std::unique_ptr<Dialog> shown(Arguments&&... arguments)
    {
        auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)...);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    // A round cup hole, 30 across and 10 deep, on the shelf's first face, in its setup form.
    std::unique_ptr<HoleSetupForm> cupHoleForm() const
    {
        int id = -1;
        CSurface* face = shelf->getSurfaceByNumber(0, id);
        auto* hole = new CHole;
        hole->setHoleType(eRoundHole);
        hole->setCoordinates({200, 150, 0});
        hole->setDiameter(30);
        hole->setDimensions({30, 30, 10});
        hole->setDepthVal(10);
        hole->setHoleName("Cup");
        face->insertHole(hole, -1);
        AttributeIdentifier identifier;
        EntityGraphOperations::buildIdentifier(*hole, identifier);
        return std::make_unique<HoleSetupForm>(identifier, false, hole, eRoundHole, nullptr, false, 0);
    }

    void makeImperial() const { model()->getCurrentProject()->setUnits(eUnits::eImperial); }

    static void band(CEdge& edge, int materialId)
    {
        auto* edging = new CEdging;
        edging->setMaterialId(materialId);
        edging->setShortensBy(1);
        edge.setEdging(edging);
    }

    // A dado on the edge: joinery that a profile may not share.
    static void dado(CEdge& edge)
    {
        auto* joint = new CJoinery;
        joint->setJoineryType(eJoineryDado);
        joint->setDimension({0.5, 6, 6});
        joint->setVOffset(6);
        joint->setHeigth(6);
        edge.setJoinery(joint);
    }

    template <class Widget>
    static Widget* child(const QWidget& dialog, const char* name)
    {
        auto* found = dialog.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static FractionSpinBox* box(const QWidget& dialog, const char* name)
    {
        return child<FractionSpinBox>(dialog, name);
    }
    static double value(const QWidget& dialog, const char* name) { return box(dialog, name)->value(); }
    static QString text(const QWidget& dialog, const char* name) { return child<QLabel>(dialog, name)->text(); }

    static void click(const QWidget& dialog, const char* name)
    {
        QTest::mouseClick(child<QPushButton>(dialog, name), Qt::LeftButton);
    }

    static bool okEnabled(const QWidget& dialog) { return child<QPushButton>(dialog, "buttonOk")->isEnabled(); }

    // The kind or type button with that caption.
    static void choose(const QWidget& dialog, const QString& caption)
    {
        for (QPushButton* button : dialog.findChildren<QPushButton*>())
            if (button->isCheckable() && button->text() == caption) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << caption.toStdString();
    }

    // Tab commits the text: Return would press the dialog's default button, Ok. The number is
    // typed to the field's decimals, which is all a field takes.
    static void type(FractionSpinBox* target, double number)
    {
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, QString::number(number, 'f', target->decimals()));
        QTest::keyClick(target, Qt::Key_Tab);
    }

    // Clicks the items of the edges at these positions in the dialog's edge list.
    static void pickInList(const QWidget& dialog, std::initializer_list<int> positions)
    {
        auto* list = child<QListWidget>(dialog, "edgelistWidget");
        for (int position : positions) {
            QListWidgetItem* item = list->item(position);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        }
    }

    // Runs the step while a timer answers the modal dialog it opens.
    static void answeringModal(const std::function<void(QDialog&)>& answer, const std::function<void()>& step)
    {
        bool answered = false;
        QTimer::singleShot(0, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                answered = true;
                QApplication::setActiveWindow(modal);
                answer(*modal);
            }
        });
        step();
        EXPECT_TRUE(answered) << "no modal dialog came up";
    }

    // Apply Preset, answered with the first stored preset.
    static void applyFirstPreset(const QWidget& dialog)
    {
        answeringModal(
            [](QDialog& load) {
                load.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(0);
                QTest::mouseClick(load.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            },
            [&] { click(dialog, "buttonApplyPresets"); });
    }

    TempConfiguration configuration;
    CBoard* shelf = nullptr;
    std::unique_ptr<BoardDetailsForm> panel;
    int panelNotified = 0;
    // The lines the panel wrote to its message strip.
    QStringList panelLines;
};
