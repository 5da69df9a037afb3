// The contouring panels, reached with Contour Edge from the board details panel of the
// workspace with its 3D views, on a real application database: a profile or a band on one edge
// or several is one undo step that the main view shows, refusals change nothing, and the records
// are stored with the project.

#include "BoxBoard.h"
#include "ShopProject.h"
#include "SpinBoxTyping.h"
#include "EdgePanelFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "Forms/BoardDetailsForm.h"
#include "Forms/ItemFormController.h"
#include "Model/CAssembly.h"
#include "Model/CBoard.h"
#include "Model/CProject.h"
#include "Model/CEdge.h"
#include "Model/CJoinery.h"
#include "Widgets/FractionSpinBox.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "Model/eHierarchyLevelType.h"
#include "Model/CContouring.h"
#include "Model/CMaterial.h"
#include "Persistence/MaterialPersistence.h"
#include "Model/CEdging.h"
#include "Model/eContouringType.h"
#include "ui/joinery-and-contouring/AbstractContouringSetupPage.h"
#include "ui/joinery-and-contouring/AbstractMultiEdgeContouringSetupPage.h"
#include "ui/joinery-and-contouring/ContouringForm.h"
#include "ui/joinery-and-contouring/AbstractJoinerySetupPage.h"
#include "ui/joinery-and-contouring/JoineryForm.h"
#include "ui/joinery-and-contouring/MultiEdgeContouringForm.h"
#include "ui/dockable-tool-panel/MessageListWidget.h"
#include "ui/widgets/StyledTableView.h"
#include "Spreadsheets/BDItem.h"
#include "Spreadsheets/BDModel.h"
#include "Spreadsheets/BDTableWidget.h"



#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// An 18 thick board of 500 x 400 in the shop's "Base".
const ItemIdentifier kPlank(0, 2, eBoardInAssembly);
// An 18 thick lath of 6 x 400 beside it, narrower than some chamfers below.
const ItemIdentifier kLath(0, 3, eBoardInAssembly);

// Tests follow one path: openPlankShop stores and opens a project, pickEdges chooses the edges, a
// helper presses Contour Edge and returns the panel, the test fills a page, then save or cancel
// closes it. The results are read back through side(), and profileOf, bandOf and jointOf fetch the
// records anew at each check instead of keeping pointers across an undo or a reload.
class ContouringFromTheDock : public EdgePanelFixture
{
protected:
    // The fixture is told to work on "Plank". Tests on "Lath" do not go through it for picking;
    // openLathChamfer changes the level and the face itself.
    ContouringFromTheDock() : EdgePanelFixture(kPlank) {}

    // The shop with "Plank" and "Lath" in its "Base", and a band material in the database.
    int openPlankShop(const geometry::Vec3& plankAt = {0, 0, 0})
    {
        // This project lives only until the function returns. Tests look at the copy opened from
        // the database, and the id returned is what loadProjectById takes to open it again.
        std::unique_ptr<CProject> shop(shop::build());
        int id = -1;
        // kPlank and kLath address these boards by the numbers 2 and 3, so "Plank" has to be
        // inserted before "Lath", and both after the boards the shop already has.
        shop->getAssemblyByNumber(0, id)->insertBoard(boxBoard("Plank", {18, 500, 400}, plankAt), -1);
        shop->getAssemblyByNumber(0, id)->insertBoard(boxBoard("Lath", {6, 18, 400}, {0, 0, 0}, eWidth), -1);
        CMaterial band;
        // The band pages list materials from the database, and chooseFirstMaterial expects at
        // least one row there, so the material is inserted before the project is opened.
        band.setName("Maple band");
        band.setTextureType(1);
        application.database().connect();
        EXPECT_TRUE(persistence::insertMaterial(application.database(), band));
        application.database().disconnect();
        return openStored(*shop);
    }

    void pressContourEdge()
    {
        // The cast gives null when another form is current. The assertion then leaves this helper
        // alone, not the test, which is why the openers below check the form they get as well.
        auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
        ASSERT_NE(details, nullptr);
        // Events are processed after the click so that queued work is done before a caller asks
        // for the panel.
        QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("contourEdgeButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // For one selected edge. The visibility check is an EXPECT because a function that returns a
    // value cannot use ASSERT; the caller therefore tests the pointer for null itself.
    ContouringForm* openContouring()
    {
        pressContourEdge();
        auto* form = window->itemFormController()->getCastedForm<ContouringForm>(ItemFormController::eContouringForm);
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }

    // The Round Over page with a radius above the board's thickness: a profile that cannot be saved.
    ContouringForm* roundOverWiderThanTheBoard()
    {
        // Starts from a fresh shop, so a test that calls this needs no openPlankShop of its own.
        openPlankShop();
        pickEdges(kEdge, {});
        ContouringForm* form = openContouring();
        if (!form)
            return nullptr;
        clickTab(*form, QStringLiteral("Round Over"));
        // The limit is taken from the form and passed by one: with a thickness of 18 the radius
        // typed is 19.
        commit(*box(*form->page(ContouringForm::RoundOverTab), "radiusSpinBox"),
               QString::number(form->getParameters().thickness + 1));
        return form;
    }

    // The counterpart of openContouring for a selection of two or more edges, where the same
    // button leads to a different form. Calling it with one edge picked fails the visibility
    // check.
    MultiEdgeContouringForm* openMultiEdgeContouring()
    {
        pressContourEdge();
        auto* form = window->itemFormController()->getCastedForm<MultiEdgeContouringForm>(
            ItemFormController::eMultiEdgeContouringForm);
        EXPECT_TRUE(form && form->isVisible());
        return form;
    }

    // A click on Save does not prove that the profile was accepted: a form can have the button
    // enabled and still refuse with a warning, staying open. Callers therefore check afterwards
    // whether the form is hidden or the command counter has moved.
    static void save(QWidget& form)
    {
        auto* button = form.findChild<QPushButton*>(QStringLiteral("saveButton"));
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Unlike save, this asks nothing of the button's state, so it also closes a panel whose values
    // are refused.
    static void cancel(QWidget& form)
    {
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The first material of the list, clicked; whether it is chosen.
    static bool chooseFirstMaterial(QWidget& page)
    {
        auto* table = page.findChild<StyledTableView*>(QStringLiteral("materialsTableView"));
        EXPECT_GT(table->model()->rowCount(), 0);
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the table itself.
        const QRect cell = table->visualRect(table->model()->index(0, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
        return table->selectionModel()->hasSelection();
    }

    // The search stays within one page because names repeat: the tenon, rabbet and band pages each
    // have a valueZSpinBox, and a search from the form could find the wrong one.
    static FractionSpinBox* box(QWidget& page, const char* name)
    {
        auto* found = page.findChild<FractionSpinBox*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static bool saveEnabled(QWidget& form)
    {
        return form.findChild<QPushButton*>(QStringLiteral("saveButton"))->isEnabled();
    }

    // Null means that the edge holds no record. An edge whose profile was set back has a record of
    // type None instead, so a check for "no profile" has to accept both unless it means to tell
    // them apart.
    const CContouring* profileOf(int edge) const { return side()->getEdgeByIndex(edge)->getContouring(false); }
    const CEdging* bandOf(int edge) const { return side()->getEdgeByIndex(edge)->getEdging(false); }

    // "Lath" in the open shop, its long edge picked and the contouring panel on its Chamfer tab.
    ContouringForm* openLathChamfer()
    {
        openPlankShop();
        // The level goes into "Lath" first, since the face made current below belongs to that
        // board.
        EXPECT_TRUE(controller->executeCommand(
            CChangeCurrentLevelCommand::create(eBoardInAssemblyLevel, kLath, true), nullptr));
        auto* lath = dynamic_cast<CBoard*>(model()->getEntityFromId(kLath));
        CEdge* edge = lath ? lath->getEdgeByIndex(kEdge) : nullptr;
        // The edge is made current through its face identifier. If the board, the edge or the
        // identifier is not found, the function gives null and the caller's assertion stops the
        // test.
        FaceIdentifier face;
        if (!edge || !edge->getIdentifier(&face))
            return nullptr;
        EXPECT_TRUE(controller->executeCommand(CChangeCurrentFace::create(face), nullptr));
        QCoreApplication::processEvents();
        ContouringForm* form = openContouring();
        if (form)
            clickTab(*form, QStringLiteral("Chamfer"));
        return form;
    }

    // Whether the dock's message strip shows the line.
    bool stripShows(const QString& text) const
    {
        // The match is on the full text of a line, so a message that differs by a full stop counts
        // as not shown.
        auto* strip = window->findChild<MessageListWidget*>();
        return strip && !strip->findItems(text, Qt::MatchExactly).isEmpty();
    }

    // Inside "Plank" with its edge current and these too selected.
    void pickEdges(int current, const std::vector<int>& more)
    {
        // The order matters: the current edge is picked first and the others are then added to
        // that selection. An empty list leaves one edge, which is what openContouring needs; any
        // further edge calls for openMultiEdgeContouring.
        pickEdge(current);
        addToSelection(more);
    }

    // The joinery panel of one picked edge, its tab chosen, Value Z typed and saved.
    void joineryThroughThePanel(int edge, const QString& tab, JoineryForm::TabID id, const QString& valueZ)
    {
        // Joinery is opened from the board details form too, so the edge has to be picked before
        // the form is looked up.
        pickEdge(edge);
        auto* details = dynamic_cast<BoardDetailsForm*>(window->itemFormController()->currentForm());
        ASSERT_NE(details, nullptr);
        QTest::mouseClick(details->findChild<QPushButton*>(QStringLiteral("joineryButton")), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* form = window->itemFormController()->getCastedForm<JoineryForm>(ItemFormController::eJoineryForm);
        ASSERT_TRUE(form && form->isVisible());
        clickTab(*form, tab);
        commit(*box(*form->page(id), "valueZSpinBox"), valueZ);
        save(*form);
        // A refused joint leaves the form open; the last warning, if there is one, is then printed
        // as the reason.
        ASSERT_FALSE(form->isVisible()) << (prompt->warnings.empty() ? "" : prompt->warnings.back().text.toStdString());
    }

    const CJoinery* jointOf(int edge) const { return side()->getEdgeByIndex(edge)->getJoinery(false); }

    // The joint's type, first dimension, offset and length, as the model or the file holds them.
    static std::vector<double> jointValues(const CJoinery& joint)
    {
        // The order of these four values has to match the columns selected in storedJoint, as the
        // two vectors are compared whole. A joint without dimensions gives 0 in the second place.
        const std::vector<double> dimension = joint.getDimension();
        return {static_cast<double>(joint.getJoineryType()), dimension.empty() ? 0.0 : dimension.front(),
                joint.getOffset(), joint.getLenght()};
    }

    // sqlite3 on the file: the joinery row of the stored board's edge at that index.
    std::vector<double> storedJoint(int boardId, int edge)
    {
        // A separate process reads the file, so the values come from what was really written and
        // not from anything the application still holds in memory. Save the project before calling
        // this.
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {application.database().path(),
                      QStringLiteral("SELECT j.joinery_joinery_type, j.joinery_dimension_0, j.joinery_offset, "
                                     "j.joinery_lenght FROM edge e JOIN joinery j ON j.joinery_id = e.joinery_id "
                                     "WHERE e.board_id = %1 AND e.edge_index = %2;")
                          .arg(boardId)
                          .arg(edge)});
        // The output is read in one go below, so the process has to have ended first.
        sqlite.waitForFinished();
        std::vector<double> values;
        // A row printed as 4|10|0|400 becomes {4, 10, 0, 400}. With no row the empty output still
        // splits into one empty piece, giving {0}, which cannot equal the four values of
        // jointValues.
        for (const QString& value : QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split('|'))
            values.push_back(value.toDouble());
        return values;
    }

    // Safe to ask of an edge without a record, for which the answer is false.
    bool chamfered(int edge) const { return profileOf(edge) && profileOf(edge)->getContouringType() == eContouringChamfer; }

    // The one-edge contouring panel of the edge, its tab chosen and saved; a band also gets
    // the first material and Value Z 1.
    void profileThroughThePanel(int edge, const QString& tab)
    {
        // The empty list keeps the selection to one edge, so the one-edge form opens whatever was
        // selected before.
        pickEdges(edge, {});
        ContouringForm* form = openContouring();
        ASSERT_NE(form, nullptr);
        clickTab(*form, tab);
        // The other tabs are saved with the values their page offers; a band is first given a
        // material and a height.
        if (tab == QStringLiteral("Band Edging")) {
            QWidget& band = *form->page(ContouringForm::BandEdgingTab);
            ASSERT_TRUE(chooseFirstMaterial(band));
            commit(*box(band, "valueZSpinBox"), QStringLiteral("1"));
        }
        save(*form);
        ASSERT_FALSE(form->isVisible()) << (prompt->warnings.empty() ? "" : prompt->warnings.back().text.toStdString());
    }

    // The board-details table of "Plank" as the page and the copy of the tenon's joinery fill
    // it: only the tenon's edge shows an attribute, and every other edge takes the copy.
    void expectOnlyTheTenonCounts(int tenonEdge)
    {
        // Picking again also brings the level back into "Plank", which a reload of the project
        // leaves, before side() is asked for the board.
        pickEdge(tenonEdge);
        CBoard* board = side();
        ItemIdentifier identifier;
        board->getIdentifier(&identifier);
        // Two tables are filled from the same board: this one shows which attributes its edges
        // have, the other which rows could receive a copied joinery.
        BDTableWidget page(eBDReadOnly, nullptr);
        page.UpdateBoard(board, identifier, eEdge);
        BDTableWidget destination(nullptr);
        destination.init(eBDDestination);
        // The destination learns which attribute is to be copied before its rows are filled; a
        // row's enabled state then tells whether it takes that attribute.
        destination.onSourceAttributesChanged({BDCell::eJoineryCell});
        destination.UpdateBoard(board, identifier, eEdge);
        ASSERT_EQ(page.model()->rowCount(), 6) << "four edges and two surfaces";
        int others = 0;
        for (int r = 0; r < page.model()->rowCount(); ++r) {
            BDItem* row = page.model()->rowItem(r);
            if (row->type() != BDItem::eEdgeRow)
                continue;
            // Rows carry the edge's id while the tests count edges by index, so the id is turned
            // into an index before it is compared with tenonEdge.
            const int index = board->getEdgeIndex(board->getEdgeByID(row->id()));
            const QString joint = row->cell(BDCell::eJoineryCell)->text();
            if (index == tenonEdge) {
                EXPECT_TRUE(joint.startsWith(QStringLiteral("Tenon_"))) << joint.toStdString();
                continue;
            }
            ++others;
            // "X" is the text of a cell without an attribute. An empty joinery record or a profile
            // of type None has to read the same as no record at all.
            EXPECT_EQ(joint, QStringLiteral("X")) << "edge " << index;
            EXPECT_EQ(row->cell(BDCell::eContourEdgeCell)->text(), QStringLiteral("X")) << "edge " << index;
            // The matching row is found by id, so the check does not depend on both tables listing
            // the edges in the same order.
            BDItem* target = nullptr;
            for (int d = 0; d < destination.model()->rowCount(); ++d)
                if (destination.model()->rowItem(d)->id() == row->id())
                    target = destination.model()->rowItem(d);
            ASSERT_NE(target, nullptr) << "edge " << index;
            EXPECT_TRUE(target->isEnabled()) << "edge " << index << " takes the tenon";
        }
        // Four edges less the one with the tenon. Without this count the loop would pass even if
        // no edge row had been found.
        EXPECT_EQ(others, 3);
    }
};

// A band alone, a chamfer set back to None and a bare edge, each through the panels, hold no
// joinery nor profile for the board-details table and the copy of a tenon, before and after
// the project is saved and opened again.
TEST_F(ContouringFromTheDock, EdgesWithEmptyRecordsShowNoAttributeAndTakeACopiedTenon)
{
    // Clear of the assembly's sides, so that a tenon fits on every edge.
    const int project = openPlankShop({100, 50, 50});
    // Three kinds of edge are prepared: 0 gets a band, 2 a chamfer that is then taken back, and 3
    // is left bare. Edge 1 gets the tenon that is the source of the copy.
    profileThroughThePanel(0, QStringLiteral("Band Edging"));
    profileThroughThePanel(2, QStringLiteral("Chamfer"));
    ASSERT_TRUE(chamfered(2));
    profileThroughThePanel(2, QStringLiteral("None"));
    // This record is the point of the case: were it removed by None, edge 2 would be no different
    // from the bare edge 3.
    ASSERT_NE(profileOf(2), nullptr) << "the record stays, of type None";
    EXPECT_EQ(profileOf(2)->getContouringType(), eContouringNone);
    joineryThroughThePanel(1, QStringLiteral("Tenon"), JoineryForm::TenonTab, QStringLiteral("10"));
    ASSERT_NE(bandOf(0), nullptr);
    ASSERT_NE(jointOf(0), nullptr) << "the band's update left an empty joinery record";
    expectOnlyTheTenonCounts(1);

    // The same check runs on the reloaded project, since empty records written to the file could
    // come back looking like attributes.
    named("kSaveProjectAction")->trigger();
    window->loadProjectById(project, false);
    QCoreApplication::processEvents();
    expectOnlyTheTenonCounts(1);
}

// A profile or a band put on several edges leaves each edge's joinery as it was.
TEST_F(ContouringFromTheDock, AProfileOrBandOnSeveralEdgesKeepsTheirJoinery)
{
    const int project = openPlankShop();
    joineryThroughThePanel(1, QStringLiteral("Tenon"), JoineryForm::TenonTab, QStringLiteral("10"));
    ASSERT_NE(jointOf(1), nullptr);
    ASSERT_EQ(jointOf(1)->getJoineryType(), eJoineryTenon);
    // Kept as plain values and not as a pointer, so the comparison still holds after undo, redo
    // and a reload have replaced the records.
    const std::vector<double> tenon = jointValues(*jointOf(1));

    // Edge 1 has the tenon and edge 0 has no joint from this test, so one save covers both
    // situations.
    pickEdges(0, {1});
    MultiEdgeContouringForm* form = openMultiEdgeContouring();
    ASSERT_NE(form, nullptr);
    const int steps = controller->undoCount();
    clickTab(*form, QStringLiteral("Chamfer"));
    save(*form);
    ASSERT_FALSE(form->isVisible()) << (prompt->warnings.empty() ? "" : prompt->warnings.back().text.toStdString());
    // Two edges change but the undo stack grows by one, so a single Undo takes both chamfers away,
    // as the steps below show.
    EXPECT_EQ(controller->undoCount(), steps + 1);
    EXPECT_TRUE(chamfered(0));
    EXPECT_TRUE(chamfered(1));
    ASSERT_NE(jointOf(1), nullptr);
    EXPECT_EQ(jointValues(*jointOf(1)), tenon) << "the tenon stays as it was";

    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(chamfered(0));
    EXPECT_FALSE(chamfered(1));
    ASSERT_NE(jointOf(1), nullptr);
    EXPECT_EQ(jointValues(*jointOf(1)), tenon);
    // The redo is needed further down: the project is saved with both chamfers in place, and the
    // checks after the reload expect them.
    named("kRedoAction")->trigger();
    QCoreApplication::processEvents();

    // The second half repeats the case with another joint and a band, on edges 2 and 3, which the
    // chamfer did not touch.
    joineryThroughThePanel(2, QStringLiteral("Rabbet"), JoineryForm::RabbetTab, QStringLiteral(".5"));
    ASSERT_NE(jointOf(2), nullptr);
    const std::vector<double> rabbet = jointValues(*jointOf(2));
    pickEdges(2, {3});
    form = openMultiEdgeContouring();
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Band Edging"));
    QWidget& band = *form->page(MultiEdgeContouringForm::BandEdgingTab);
    ASSERT_TRUE(chooseFirstMaterial(band));
    commit(*box(band, "valueZSpinBox"), QStringLiteral("1"));
    save(*form);
    ASSERT_FALSE(form->isVisible()) << (prompt->warnings.empty() ? "" : prompt->warnings.back().text.toStdString());
    ASSERT_NE(bandOf(2), nullptr);
    EXPECT_NE(bandOf(2)->getMaterialId(), 0);
    ASSERT_NE(jointOf(2), nullptr);
    EXPECT_EQ(jointValues(*jointOf(2)), rabbet) << "the rabbet stays under the band";

    // Saving comes before the file is read. The file is compared first and the reloaded model
    // after it, so a failure shows whether writing or loading lost the joint.
    named("kSaveProjectAction")->trigger();
    EXPECT_EQ(storedJoint(side()->getId(), 1), tenon);
    EXPECT_EQ(storedJoint(side()->getId(), 2), rabbet);
    window->loadProjectById(project, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(chamfered(0));
    EXPECT_TRUE(chamfered(1));
    ASSERT_NE(jointOf(1), nullptr);
    EXPECT_EQ(jointValues(*jointOf(1)), tenon);
    ASSERT_NE(jointOf(2), nullptr);
    EXPECT_EQ(jointValues(*jointOf(2)), rabbet);
}

TEST_F(ContouringFromTheDock, ChamferOnOneEdgeThenABandOnAnotherAreOneUndoStepEachAndStored)
{
    openPlankShop();
    pickEdge();
    // The number of vertices stands for the board's shape in the main view: it has to change with
    // the chamfer, return on undo and come back on redo.
    const std::size_t before = verticesOf(shownSide());
    ASSERT_GT(before, 0u);
    ContouringForm* form = openContouring();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getSelectedTab(), ContouringForm::NoneTab);
    // Taken after the panel is open, so that the picking and opening are not counted as part of
    // the saved step.
    const int steps = controller->commandCounter();
    const std::size_t warnings = prompt->warnings.size();

    clickTab(*form, QStringLiteral("Chamfer"));
    // The chamfer takes 10 of the edge face, less than the board behind the edge.
    const double T = form->getParameters().thickness;
    ASSERT_GT(form->getParameters().depth, 10);
    // Value 2 is what remains of the edge: at 18 thick it is 8, so the chamfer takes 10 and, at 45
    // degrees, reaches 10 into the face. The depth checked above has to be greater than that.
    commit(*box(*form->page(ContouringForm::ChamferTab), "value2SpinBox"), QString::number(T - 10));
    save(*form);

    EXPECT_EQ(prompt->warnings.size(), warnings) << prompt->warnings.back().text.toStdString();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    ASSERT_NE(profileOf(kEdge), nullptr);
    EXPECT_EQ(profileOf(kEdge)->getContouringType(), eContouringChamfer);
    // The record holds the thickness, Value 2 and the angle, which is {18, 8, 45} for an 18 thick
    // board. The same three numbers are looked for in the database at the end.
    EXPECT_EQ(profileOf(kEdge)->getDimension(), std::vector<double>({T, T - 10, 45}));
    const std::size_t with = verticesOf(shownSide());
    EXPECT_NE(with, before) << "the main view's board shows the chamfer";

    named("kUndoAction")->trigger();
    QCoreApplication::processEvents();
    // Undo may leave either no record or one of type None; both mean that the edge is plain again.
    EXPECT_TRUE(!profileOf(kEdge) || profileOf(kEdge)->getContouringType() == eContouringNone);
    EXPECT_EQ(verticesOf(shownSide()), before);
    named("kRedoAction")->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(profileOf(kEdge), nullptr);
    EXPECT_EQ(profileOf(kEdge)->getDimension(), std::vector<double>({T, T - 10, 45}));
    EXPECT_EQ(verticesOf(shownSide()), with);

    // Another edge is used so that the chamfer can be seen to survive the band.
    pickEdges(2, {});
    form = openContouring();
    ASSERT_NE(form, nullptr);
    const int bandSteps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Band Edging"));
    QWidget& band = *form->page(ContouringForm::BandEdgingTab);
    ASSERT_TRUE(chooseFirstMaterial(band));
    commit(*box(band, "valueZSpinBox"), QStringLiteral("2"));
    save(*form);
    EXPECT_EQ(controller->commandCounter(), bandSteps + 1);
    ASSERT_NE(bandOf(2), nullptr);
    EXPECT_NE(bandOf(2)->getMaterialId(), 0);
    // The band's Value Z is kept as the amount by which it shortens the board, here 2.
    EXPECT_DOUBLE_EQ(bandOf(2)->getShortensBy(), 2);
    ASSERT_NE(profileOf(kEdge), nullptr) << "the chamfer stays";

    named("kSaveProjectAction")->trigger();
    application.database().connect();
    {
        // The inner scope ends the queries before disconnect; Qt wants no query left alive on a
        // connection that is being closed.
        QSqlQuery row = application.database().createQuery();
        ASSERT_TRUE(row.exec(QStringLiteral("SELECT contouring_dimension_0, contouring_dimension_1, "
                                            "contouring_dimension_2 FROM contouring WHERE contouring_contouring_type = 3")));
        ASSERT_TRUE(row.next());
        EXPECT_DOUBLE_EQ(row.value(0).toDouble(), T);
        EXPECT_DOUBLE_EQ(row.value(1).toDouble(), T - 10);
        EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 45);
        // One chamfer was made, so a second row would mean that undo and redo or the save had
        // stored it twice.
        EXPECT_FALSE(row.next());
        QSqlQuery edging = application.database().createQuery();
        // Edging rows without a material are passed over, as they hold no band.
        ASSERT_TRUE(edging.exec(QStringLiteral("SELECT material_id, edging_shortens_by FROM edging WHERE material_id > 0")));
        ASSERT_TRUE(edging.next());
        EXPECT_DOUBLE_EQ(edging.value(1).toDouble(), 2);
    }
    application.database().disconnect();
}

TEST_F(ContouringFromTheDock, RomanAndBandOnThreeEdgesAreOneStepEachAndARefusedEdgeChangesNothing)
{
    openPlankShop();
    // One current edge and two added ones give the three slots checked below.
    pickEdges(1, {0, 2});
    MultiEdgeContouringForm* form = openMultiEdgeContouring();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->getParameters().edgeSlots.size(), 3u);
    int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Roman"));
    save(*form);
    EXPECT_FALSE(form->isVisible()) << (prompt->warnings.empty() ? std::string() : prompt->warnings.back().text.toStdString());
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    for (int index : {0, 1, 2}) {
        ASSERT_NE(profileOf(index), nullptr) << index;
        EXPECT_EQ(profileOf(index)->getContouringType(), eContouringRoman) << index;
    }
    // Edge 3 was not selected, so it must not have received the profile.
    EXPECT_TRUE(!profileOf(3) || profileOf(3)->getContouringType() == eContouringNone);

    pickEdges(1, {0, 2});
    form = openMultiEdgeContouring();
    ASSERT_NE(form, nullptr);
    steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Band Edging"));
    QWidget& band = *form->page(MultiEdgeContouringForm::BandEdgingTab);
    ASSERT_TRUE(chooseFirstMaterial(band));
    commit(*box(band, "valueZSpinBox"), QStringLiteral("1"));
    save(*form);
    EXPECT_EQ(controller->commandCounter(), steps + 1);
    for (int index : {0, 1, 2}) {
        ASSERT_NE(bandOf(index), nullptr) << index;
        EXPECT_DOUBLE_EQ(bandOf(index)->getShortensBy(), 1) << index;
    }

    pickEdges(1, {0, 2});
    form = openMultiEdgeContouring();
    ASSERT_NE(form, nullptr);
    steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Chamfer"));
    QWidget& chamfer = *form->page(MultiEdgeContouringForm::ChamferTab);
    // Value A is set to the edge's whole length and Value B to 0, which leaves nothing of the edge
    // between A and its end. The page still allows Save, so the refusal comes from saving and not
    // from the page.
    const double length = side()->getEdgeByIndex(0)->getLength();
    commit(*box(chamfer, "edgeAValueBSpinBox"), QStringLiteral("0"));
    commit(*box(chamfer, "edgeAValueASpinBox"), QString::number(length));
    const std::size_t warnings = prompt->warnings.size();
    save(*form);
    // Exactly one warning, although three edges were selected.
    ASSERT_EQ(prompt->warnings.size(), warnings + 1);
    EXPECT_EQ(prompt->warnings.back().title, QStringLiteral("Failure"));
    EXPECT_EQ(prompt->warnings.back().text, QStringLiteral("Please check contouring values."));
    EXPECT_TRUE(form->isVisible());
    // The refusal leaves no step behind, not even for edges that could have taken the chamfer.
    EXPECT_EQ(controller->commandCounter(), steps);
    for (int index : {0, 1, 2})
        EXPECT_NE(bandOf(index), nullptr) << "nothing changed on edge " << index;
    cancel(*form);
    EXPECT_EQ(controller->commandCounter(), steps);
}

// A profile chosen and not saved, then Close: going back leaves the project open on the panel;
// a profile that cannot be saved as it stands is named with its reason.
TEST_F(ContouringFromTheDock, AProfileNotSavedIsAskedForByCloseAndGoingBackKeepsIt)
{
    ContouringForm* form = roundOverWiderThanTheBoard();
    ASSERT_NE(form, nullptr);
    ASSERT_FALSE(saveEnabled(*form));
    // Answers count the buttons from 0, so 1 is "Go Back" here. It is set beforehand because the
    // question is asked while the close action runs.
    prompt->answers = {1};
    ui().actionClose_project->trigger();
    QCoreApplication::processEvents();

    ASSERT_EQ(prompt->questions.size(), 1u) << "no close question after going back";
    EXPECT_EQ(prompt->questions.front().buttons, (QStringList{"Drop It", "Go Back"}));
    EXPECT_TRUE(prompt->questions.front().text.contains("It cannot be added as it stands:"));
    EXPECT_NE(model()->getCurrentProject(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->getSelectedTab(), ContouringForm::RoundOverTab);
}

TEST_F(ContouringFromTheDock, RefusedValuesKeepSaveOff)
{
    // Both parts look at the Save button alone; nothing is ever saved here, so the panels are left
    // with Cancel.
    ContouringForm* form = roundOverWiderThanTheBoard();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(saveEnabled(*form)) << "a radius above the thickness";
    clickTab(*form, QStringLiteral("Band Edging"));
    QWidget& band = *form->page(ContouringForm::BandEdgingTab);
    ASSERT_TRUE(chooseFirstMaterial(band));
    // 5000 is far beyond the board's 500 x 400 face, so it is refused whichever edge is picked.
    commit(*box(band, "valueZSpinBox"), QStringLiteral("5000"));
    EXPECT_FALSE(saveEnabled(*form)) << "Value Z above the depth";
    cancel(*form);

    pickEdges(1, {0});
    MultiEdgeContouringForm* several = openMultiEdgeContouring();
    ASSERT_NE(several, nullptr);
    clickTab(*several, QStringLiteral("Chamfer"));
    QWidget& chamfer = *several->page(MultiEdgeContouringForm::ChamferTab);
    commit(*box(chamfer, "value2SpinBox"), QStringLiteral("0"));
    // With Value 2 at 0 the cut takes the full 18. At 45 degrees it would reach 18 into the face,
    // but at 89.9 it reaches about 18 x tan 89.9, some 10300, far past the board.
    commit(*box(chamfer, "angle1SpinBox"), QStringLiteral("89.9"));
    EXPECT_FALSE(saveEnabled(*several)) << "a chamfer reaching past the board";
    const int steps = controller->commandCounter();
    cancel(*several);
    EXPECT_EQ(controller->commandCounter(), steps);
}

// A chamfer on the lath's long edge at 45 degrees cuts as far into its face, 6 across, as it is
// high: Value 2 = thickness - reach.
TEST_F(ContouringFromTheDock, ADeformingProfileIsWarnedAboutAndCannotBeSaved)
{
    ContouringForm* form = openLathChamfer();
    ASSERT_NE(form, nullptr);
    const std::size_t warnings = prompt->warnings.size();
    const int steps = controller->commandCounter();
    // Reaching exactly to the far edge passes the page's depth rule; the outline cannot keep it.
    commit(*box(*form->page(ContouringForm::ChamferTab), "value2SpinBox"),
           QString::number(form->getParameters().thickness - 6));
    // The warning comes as soon as the value is typed, before any click on Save. For the 18 thick
    // lath that value is 18 - 6 = 12.
    ASSERT_GT(prompt->warnings.size(), warnings);
    EXPECT_EQ(prompt->warnings.back().title, QStringLiteral("Warning"));
    EXPECT_EQ(prompt->warnings.back().text, QStringLiteral("Action cannot be applied because contour would be deformed."));
    EXPECT_FALSE(saveEnabled(*form));
    cancel(*form);
    EXPECT_EQ(controller->commandCounter(), steps);
}

TEST_F(ContouringFromTheDock, AChamferPastTheFarEdgeIsRefusedByThePage)
{
    ContouringForm* form = openLathChamfer();
    ASSERT_NE(form, nullptr);
    const std::size_t warnings = prompt->warnings.size();
    const int steps = controller->commandCounter();
    // 10 into a face 6 across: refused before any preview, so no deformed outline to warn of.
    commit(*box(*form->page(ContouringForm::ChamferTab), "value2SpinBox"),
           QString::number(form->getParameters().thickness - 10));
    // The page's own refusal is a line in the message strip, whereas the deformed outline of the
    // test before raised a warning dialog; the count below makes sure that no dialog came as well.
    EXPECT_TRUE(stripShows(QStringLiteral("Angle 1 is invalid, the contouring affects other surfaces.")));
    EXPECT_EQ(prompt->warnings.size(), warnings);
    EXPECT_FALSE(saveEnabled(*form));
    cancel(*form);
    EXPECT_EQ(controller->commandCounter(), steps);
}

TEST_F(ContouringFromTheDock, CancelAndAForcedCancelChangeNothing)
{
    openPlankShop();
    pickEdge();
    ContouringForm* form = openContouring();
    ASSERT_NE(form, nullptr);
    const int steps = controller->commandCounter();
    clickTab(*form, QStringLiteral("Cove"));
    cancel(*form);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(controller->commandCounter(), steps);
    // Stricter than after an undo: a cancelled panel must not even leave a record of type None.
    EXPECT_EQ(profileOf(kEdge), nullptr);

    pickEdge();
    form = openContouring();
    ASSERT_NE(form, nullptr);
    clickTab(*form, QStringLiteral("Chamfer"));
    const int before = controller->commandCounter();
    // The level change asks for the profile chosen: dropped.
    prompt->answers = {1};
    // The answer has to be in place before this call, because the question is put while the
    // command runs and is counted straight after it.
    ASSERT_TRUE(controller->executeCommand(CChangeCurrentLevelCommand::create(eAssemblyLevel, shop::kBase, true), nullptr));
    EXPECT_EQ(prompt->questions.size(), 1u);
    // The level change may itself count as steps, so its share is measured before events are
    // processed. The last check then shows that closing the panel added none afterwards.
    const int levelSteps = controller->commandCounter() - before;
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(profileOf(kEdge), nullptr);
    EXPECT_EQ(controller->commandCounter(), before + levelSteps) << "nothing but the level change";
}

} // namespace
