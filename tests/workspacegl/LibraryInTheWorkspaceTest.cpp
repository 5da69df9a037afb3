// The library in the workspace window with its views, on a real application database: an
// assembly panel's Add to Library stores the cabinet with its tree and a rendered preview, a
// project of another customer takes a copy from the full library, and library drags dropped
// on a view insert copies only when their source vouches for them.

#include "EngineFixtures.h"
#include "WorkspaceFixture.h"

#include "../projects/ApplicationDatabase.h"

#include "Forms/AddToLibrarySupport.h"
#include "Forms/AssemblyForm.h"
#include "Library/LibraryTableModel.h"
#include "MainView/MainViewProject.h"
#include "MainView/OgreForm.h"
#include "MainView/OgreViewLayout.h"
#include "Model/CContouring.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHole.h"
#include "Model/CSurface.h"
#include "Model/HoleType.h"
#include "Model/ModelStore.h"
#include "Persistence/DatabaseModelStore.h"
#include "Persistence/EntityTreePersistence.h"
#include "SchemaCheck.h"
#include "Scene/GraphicsHolder.h"
#include "ui/library/AddToLibraryDialog.h"
#include "ui/library/CSelectStandardDialog.h"
#include "ui/library/LibraryDialog.h"
#include "ui/library/LibraryTableViewDelegate.h"
#include "ui/library/StandardsTableWidget.h"
#include "Persistence/Mappers/PixmapCodec.h"
#include "Persistence/StandardLibrary.h"
#include "commands/CNestedCommands.h"
#include "commands/CSelectItemsCommand.h"
#include "ui/widgets/StyledTableView.h"

#include "Assembly.h"
#include "Views/OgreView.h"

#include <OgreCamera.h>

#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace {

// Built from the executable's own folder, so the result does not depend on the working directory
// the tests are started from.
QString share()
{
    return QCoreApplication::applicationDirPath() + "/../share/plankvane";
}

// U+2029 is Qt's paragraph separator. The text is put on project A's cabinet and also typed into
// the dialog as two lines with Return between them, so the stored library notes have to come out
// with exactly this character.
const QString kNotes = QString("First line") + QChar(0x2029) + QString("Second line");

// Keys and parent links, which differ between two copies of one tree.
bool isLink(const QString& column)
{
    // Columns left out of this set take part in the comparison. Material references are not
    // listed, so a copy that points at other materials than its source gives a different dump.
    static const QSet<QString> links = {"assembly_parent_id", "project_id", "assembly_id", "door_parent_id",
                                        "door_id", "drawer_parent_id", "drawer_id", "hardware_parent_id",
                                        "hardware_id", "board_parent_id", "board_id", "slanting_data_id",
                                        "edge_id", "surface_id", "edging_id", "contouring_id", "joinery_id",
                                        "start_point_id", "end_point_id", "control_point_id", "surfacing_id",
                                        "hole_id", "nonslanted_control_point_id"};
    return links.contains(column);
}

// Every row of an assembly's tree as the file holds it, in tree order, without keys and parent
// links; the top row without its place, library mark and preview.
class TreeDump
{
public:
    explicit TreeDump(const QString& path) : m_path(path) {}

    // Reads the database file through a connection of its own, so it sees what has been committed
    // to the file and not the objects in memory. Changes in an open project must be saved before
    // their tree can be dumped. The lines are collected afresh on each call.
    QStringList of(int assemblyId)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tree_dump");
        db.setDatabaseName(m_path);
        db.open();
        m_db = &db;
        m_lines.clear();
        walk("assembly", "assembly_id = ?", assemblyId, true);
        db.close();
        m_db = nullptr;
        // The local handle has to let go of the connection before removeDatabase, otherwise Qt
        // warns that the connection is still in use. Removing it frees the name "tree_dump" for
        // the next call.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("tree_dump");
        return m_lines;
    }

private:
    // Appends one line per matching row and follows it directly with the lines of that row's
    // children, so the list is a depth-first walk. The table name opens the line, which keeps rows
    // of different kinds apart even when their columns look alike.
    void walk(const QString& table, const QString& where, const QVariant& id, bool top = false)
    {
        QSqlQuery query(*m_db);
        // Rows come in rowid order, because the keys themselves differ between copies. Two trees
        // therefore match when their siblings were also saved in the same order.
        query.prepare(QString("SELECT * FROM %1 WHERE %2 ORDER BY rowid").arg(table, where));
        query.addBindValue(id);
        query.exec();
        // All rows are fetched before the first child is visited, so the recursion does not run in
        // the middle of reading this result.
        std::vector<QSqlRecord> rows;
        while (query.next())
            rows.push_back(query.record());
        for (const QSqlRecord& row : rows) {
            QString line = table;
            for (int c = 0; c < row.count(); ++c) {
                const QString column = row.fieldName(c);
                // These columns are skipped for the root row alone. The source cabinet and its
                // library copy differ in mark, preview and possibly position, while name,
                // dimensions and notes must still agree.
                static const QSet<QString> place = {"assembly_bottom", "assembly_left", "assembly_back",
                                                    "assembly_standard", "assembly_preview_image"};
                if (isLink(column) || (top && place.contains(column)))
                    continue;
                line += " " + column + "=" + row.value(c).toString();
            }
            m_lines << line;
            children(table, row);
        }
    }

    // Picks the child tables for one row. Tables without a branch here, such as hole or
    // control_point, end the recursion.
    void children(const QString& table, const QSqlRecord& row)
    {
        // Relies on the naming rule that the key of a table is the table name followed by "_id",
        // for example board_id in board.
        const QVariant id = row.value(table + "_id");
        // A board or hardware row can carry the id of the assembly as well as that of a door or
        // drawer. This condition leaves such rows to the walk of their front, so they are not
        // listed twice. COALESCE makes NULL and 0 both count as "no parent".
        const QString noFront = " AND COALESCE(door_id, 0) = 0 AND COALESCE(drawer_id, 0) = 0";
        if (table == "assembly") {
            walk("board", "assembly_id = ? AND COALESCE(hardware_id, 0) = 0" + noFront, id);
            walk("door", "assembly_id = ?", id);
            walk("drawer", "assembly_id = ?", id);
            walk("hardware", "assembly_id = ?" + noFront, id);
        } else if (table == "door" || table == "drawer") {
            walk("board", table + "_id = ? AND COALESCE(hardware_id, 0) = 0", id);
            walk("hardware", table + "_id = ?", id);
        } else if (table == "hardware") {
            walk("board", "hardware_id = ?", id);
        } else if (table == "board") {
            walk("edge", "board_id = ?", id);
            walk("surface", "board_id = ?", id);
            walk("control_point", "board_id = ?", id);
            // Here the link runs the other way: the board row holds the key of its slanting data,
            // so the id comes from the row's column and not from the board's own key. A NULL
            // reference matches no row and adds no line. Edging, contouring and joinery of an edge
            // are reached likewise.
            walk("slanting_data", "slanting_data_id = ?", row.value("slanting_data_id"));
        } else if (table == "edge") {
            walk("hole", "edge_id = ?", id);
            walk("edging", "edging_id = ?", row.value("edging_id"));
            walk("contouring", "contouring_id = ?", row.value("contouring_id"));
            walk("joinery", "joinery_id = ?", row.value("joinery_id"));
        } else if (table == "surface") {
            walk("hole", "surface_id = ?", id);
        }
    }

    QString m_path;
    QSqlDatabase* m_db = nullptr;
    QStringList m_lines;
};

// The workspace tests' script; asked for a container it picks the one of that name.
class ChoosingPrompt : public ScriptedPrompt
{
public:
    // Keeps the offered entries and answers with the position of the wanted name, or -1 when the
    // list does not contain it. The test must set the container before the action that asks.
    int choose(const QString&, const QString&, const QStringList& entries, bool) override
    {
        lists.push_back(entries);
        return entries.indexOf(container);
    }

    QString container;
    std::vector<QStringList> lists;
};

class LibraryInTheWorkspace : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        // The engine is started before the base fixture builds the workspace on top of it.
        // TearDown goes the opposite way: workspace first, then the model store, and the engine
        // session last.
        render::EngineSetup setup;
        setup.sink = std::make_unique<RecordingLogManager>(messages);
        startEngineOrThrow(session, engineFolder.path() + "/ogre.log", std::move(setup), messages);
        WorkspaceFixture::SetUp();
        // The controller takes ownership of the prompt a few lines below. The two raw pointers,
        // one of the base fixture and one typed for the container choice, refer to that same
        // object and must not be deleted here.
        choosing = new ChoosingPrompt;
        prompt = choosing;
        controller->setPrompt(std::unique_ptr<IUserPrompt>(choosing));
        ASSERT_TRUE(application.ready());
        // The store is installed globally, outside the fixture's ownership, so TearDown has to
        // reset it to null before this fixture's member is destroyed.
        ModelStore::install(&store);
    }

    void TearDown() override
    {
        WorkspaceFixture::TearDown();
        ModelStore::install(nullptr);
        session.stop();
    }

    CModel* model() const { return static_cast<CModel*>(controller->accessModel()); }
    CProject* project() const { return model()->getCurrentProject(); }
    QString path() { return application.database().path(); }

    // Runs one query on a connection opened just for it and returns the first column of the first
    // row. A failing query or an empty result gives an invalid QVariant, which toInt() turns into
    // 0 and toString() into an empty string.
    QVariant stored(const QString& sql)
    {
        application.database().connect();
        QSqlQuery query(application.database().getDatabase());
        const QVariant value = query.exec(sql) && query.next() ? query.value(0) : QVariant();
        application.database().disconnect();
        return value;
    }

    // Inserts a material row that has a name, a type and a unit flag but no colour, and returns
    // its new key. The missing colour is what makes loading project A raise warnings, so tests
    // count warnings from a baseline.
    int material(const char* name)
    {
        application.database().connect();
        QSqlQuery query(application.database().getDatabase());
        query.prepare("INSERT INTO material (material_name, material_type, imperial_units) VALUES (?, 1, 0)");
        query.addBindValue(QString::fromLatin1(name));
        query.exec();
        const int id = query.lastInsertId().toInt();
        application.database().disconnect();
        return id;
    }

    static CBoard* board(const char* name, const geometry::Vec3& size, int materialId)
    {
        auto* made = new CBoard;
        made->setName(name);
        made->setAABB(geometry::Vec3{0, 0, 0}, size, eHeight, 0, nullptr, nullptr);
        made->setTextureId(materialId);
        return made;
    }

    // Type and position vary; size, diameter and depth are fixed, since the tests compare holes
    // between copies and do not measure them.
    static CHole* hole(int type, const geometry::Vec3& at)
    {
        auto* made = new CHole;
        made->setHoleType(type);
        made->setCoordinates(at);
        made->setDimensions({10, 10, 5});
        made->setDiameter(8);
        made->setDepthVal(5);
        return made;
    }

    // A side with a face hole, an edge hole, an edge profile and band edging.
    static CBoard* side(const char* name, int materialId, int edgingMaterial)
    {
        // Profile and band sit on different edges, and the holes hang once on a surface and once
        // on an edge. That gives the tree dump rows from both hole branches as well as from edging
        // and contouring.
        CBoard* made = board(name, {18, 300, 400}, materialId);
        auto* profile = new CContouring;
        profile->setContouringType(1);
        profile->setDimension({3});
        made->getEdgeByIndex(0)->setContouring(profile);
        auto* band = new CEdging;
        band->setMaterialId(edgingMaterial);
        band->setShortensBy(2);
        made->getEdgeByIndex(2)->setEdging(band);
        int id = -1;
        made->getSurfaceByNumber(0, id)->insertHole(hole(eRoundHole, {9, 30, 0}), -1);
        made->getEdgeByIndex(0)->insertHole(hole(eRoundHole, {9, 50, 0}), -1);
        return made;
    }

    // Project A: "Base Cabinet" with two sides, a door with a board and a hinge, and a drawer,
    // over three materials.
    std::unique_ptr<CProject> projectA()
    {
        // The materials are stored first because the boards need their database keys. Insertion
        // order matters to the tests: the cabinet is assembly 0 and "Left Side" is its board 0.
        const int oak = material("Oak");
        const int maple = material("Maple");
        const int band = material("Band");
        auto made = std::make_unique<CProject>();
        made->setName("A");
        made->setUnits(eUnits::eMetric);
        made->setProjectDimension({2400, 3000, 3000});
        auto* cabinet = new CAssembly;
        cabinet->setName("Base Cabinet");
        cabinet->setDimensions({700, 600, 500});
        cabinet->setAssemblyNotes(kNotes.toStdString());
        made->insertAssembly(cabinet, -1);
        cabinet->insertBoard(side("Left Side", oak, band), -1);
        cabinet->insertBoard(side("Right Side", maple, band), -1);
        auto* door = new CDoor;
        door->setName("Door");
        door->setDimensions({700, 300, 18});
        cabinet->insertDoor(door, -1);
        door->insertBoard(board("Door Panel", {700, 300, 18}, oak), -1);
        auto* hinge = new CHardware;
        hinge->setName("Hinge");
        hinge->setDimensions({30, 30, 30});
        door->insertHardware(hinge, -1);
        auto* drawer = new CDrawer;
        drawer->setName("Drawer");
        drawer->setDimensions({150, 500, 450});
        cabinet->insertDrawer(drawer, -1);
        return made;
    }

    // Stored for a new customer and opened in the shown window.
    int open(std::unique_ptr<CProject> stored, const char* customer)
    {
        // The project is written to the database and then loaded by id, so the window works on a
        // separate object. The one passed in is gone when this method returns; tests must reach
        // the loaded project through project().
        const int owner = application.addCustomer(customer);
        application.database().connect();
        EntityTreePersistence::saveWithChildren(*stored, application.database(), owner, eCustomerInfoTable);
        application.database().disconnect();
        resizeWindow(1400, 900);
        showWindow();
        window->loadProjectById(stored->getId(), false);
        QCoreApplication::processEvents();
        return stored->getId();
    }

    // Runs the trigger and, inside the modal dialog it opens, the script.
    template <class Dialog>
    bool inModal(const std::function<void()>& trigger, const std::function<void(Dialog&)>& script)
    {
        // The trigger blocks in the dialog's own event loop, so the script is queued beforehand
        // with a zero timer and runs inside that loop. A dialog the script leaves open is
        // rejected, which lets the trigger return. The result tells whether the active modal
        // widget was of the expected type.
        bool seen = false;
        QTimer::singleShot(0, window.get(), [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog)
                script(*dialog);
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        trigger();
        return seen;
    }

    // Stores project A's cabinet through the assembly panel; the library assembly's id.
    int addCabinetToLibrary()
    {
        // Goes the way a user would: select the cabinet, press the panel's button, type the notes,
        // save. What the dialog showed is kept in fields for the test to check afterwards. The
        // result is 0 when no library assembly was stored.
        open(projectA(), "Ann");
        int id = -1;
        CAssembly* cabinet = project()->getAssemblyByNumber(0, id);
        // Selecting the cabinet makes it the current assembly. The selection uses the id handed
        // back by getAssemblyByNumber, while the tree dump below uses the database key from
        // getId().
        EXPECT_TRUE(controller->executeCommand(
            CSelectItemsCommand::create(std::vector<ItemIdentifier>{ItemIdentifier(id, eAssemblyItem)}, false), nullptr));
        EXPECT_EQ(model()->getCurrentAssembly(), cabinet);
        // Taken before the dialog is opened, so it describes the source as it was before anything
        // went into the library.
        aTree = TreeDump(path()).of(cabinet->getId());
        AssemblyForm panel(nullptr);
        panel.show();
        QSignalSpy changed(controller, &IController::standartsChangedSignal);
        const bool shown = inModal<AddToLibraryDialog>(
            [&] { QTest::mouseClick(panel.findChild<QPushButton*>("addToLibraryButton"), Qt::LeftButton); },
            [&](AddToLibraryDialog& dialog) {
                // Type, enabled state and name are read before anything is typed, so they are the
                // values the dialog filled in by itself.
                shownType = dialog.typeComboBox()->currentText();
                typeEnabled = dialog.typeComboBox()->isEnabled();
                shownName = dialog.nameEdit()->text();
                QTest::keyClicks(dialog.notesEdit(), "First line");
                QTest::keyClick(dialog.notesEdit(), Qt::Key_Return);
                QTest::keyClicks(dialog.notesEdit(), "Second line");
                QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
            });
        EXPECT_TRUE(shown);
        libraryChanges = changed.count();
        // A value of 2 in the standard column marks a library object; ordinary project items have
        // 0.
        return stored("SELECT assembly_id FROM assembly WHERE assembly_standard = 2").toInt();
    }

    ChoosingPrompt* choosing = nullptr;
    TemporarySettingsStore engineFolder;
    // Declared ahead of the session, whose log sink is built on this record. Members are destroyed
    // in reverse order, so the record outlives the session.
    MessageRecord messages;
    render::EngineSession session;
    ApplicationDatabase application;
    // Built with the fixture itself, before SetUp runs, from the schema of the prepared database
    // in the share folder.
    DatabaseModelStore store{SchemaCheck::ofPreparedDatabase(PreparedDatabase::pathIn(share()))};
    // Dump of project A's cabinet, the reference for both the library copy and the copy in project
    // B.
    QStringList aTree;
    QString shownType;
    QString shownName;
    bool typeEnabled = true;
    int libraryChanges = 0;
};

TEST_F(LibraryInTheWorkspace, ACabinetStoredFromProjectAGoesIntoProjectBAsAnOrdinaryCopyInOneStep)
{
    const int libraryId = addCabinetToLibrary();
    EXPECT_EQ(shownType, "Assembly");
    EXPECT_FALSE(typeEnabled);
    EXPECT_EQ(shownName, "Base Cabinet");
    EXPECT_EQ(libraryChanges, 1);
    ASSERT_GT(libraryId, 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM assembly WHERE assembly_standard = 2").toInt(), 1);
    EXPECT_EQ(stored(QString("SELECT assembly_assembly_notes FROM assembly WHERE assembly_id = %1").arg(libraryId))
                  .toString(),
              kNotes);
    const QPixmap preview = persistence::decodePixmap(
        stored(QString("SELECT assembly_preview_image FROM assembly WHERE assembly_id = %1").arg(libraryId)).toByteArray());
    EXPECT_FALSE(preview.isNull());
    const QStringList libraryTree = TreeDump(path()).of(libraryId);
    EXPECT_EQ(libraryTree, aTree);
    // Two empty dumps would be equal too, so the size shows that the comparison above really
    // covered a tree.
    EXPECT_GT(aTree.size(), 20);

    // Baseline taken after project A's load. Opening project B, inserting from the library, saving
    // and undoing must add no warning to it.
    const std::size_t warningsOfA = prompt->warnings.size();
    auto roomB = std::make_unique<CProject>();
    roomB->setName("B");
    roomB->setUnits(eUnits::eMetric);
    roomB->setProjectDimension({3000, 4000, 2500});
    open(std::move(roomB), "Bob");
    QString height;
    bool painted = false;
    const bool shown = inModal<LibraryDialog>([&] { named("kFromLibraryAction")->trigger(); }, [&](LibraryDialog& dialog) {
        // A failing ASSERT inside this lambda leaves just the lambda. inModal then rejects the
        // dialog, and the assembly count checked further down stays at 0 and stops the test.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QAbstractItemModel* rows = dialog.table()->model();
        ASSERT_EQ(rows->rowCount(), 1);
        height = rows->index(0, LibraryTableModel::HeightColumn).data().toString();
        auto* delegate = dialog.findChild<LibraryTableViewDelegate*>();
        const QPixmap cell = delegate->previewOf(qvariant_cast<QPixmap>(rows->index(0, 0).data()));
        // The delegate has a placeholder picture, so a non-null pixmap is not enough; it has to
        // differ from the placeholder to prove that the stored preview was drawn.
        painted = !cell.isNull() && cell.toImage() != delegate->placeholder().toImage();
        const QRect name = dialog.table()->visualRect(rows->index(0, LibraryTableModel::NameColumn));
        // The single click comes first, then the double click on the same row, which takes the
        // cabinet and ends the dialog.
        QTest::mouseClick(dialog.table()->viewport(), Qt::LeftButton, {}, name.center());
        QTest::mouseDClick(dialog.table()->viewport(), Qt::LeftButton, {}, name.center());
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(height, "700");
    EXPECT_TRUE(painted);
    ASSERT_EQ(project()->getAssembliesCount(), 1);
    int id = -1;
    CAssembly* copy = project()->getAssemblyByNumber(0, id);
    EXPECT_EQ(copy->getStandard(), 0);
    // The copy lands in the middle of room B. With room {3000, 4000, 2500} and cabinet {700, 600,
    // 500} this gives (3000 - 700) / 2 = 1150, (4000 - 600) / 2 = 1700 and (2500 - 500) / 2 =
    // 1000.
    EXPECT_DOUBLE_EQ(copy->getCoordinates().x, 1150);
    EXPECT_DOUBLE_EQ(copy->getCoordinates().y, 1700);
    EXPECT_DOUBLE_EQ(copy->getCoordinates().z, 1000);

    // The dump reads the file, so the inserted copy must be saved before it can be compared.
    ASSERT_TRUE(controller->saveModel());
    EXPECT_EQ(TreeDump(path()).of(copy->getId()), aTree);
    // One Undo has to remove the whole cabinet, children included, and must leave the library
    // original as it was.
    controller->Undo();
    EXPECT_EQ(project()->getAssembliesCount(), 0);
    EXPECT_EQ(TreeDump(path()).of(libraryId), libraryTree);
    // Nothing refused on the way (project A's load warns about its colourless test materials).
    EXPECT_EQ(prompt->warnings.size(), warningsOfA);
}

TEST_F(LibraryInTheWorkspace, AHardwareRowDroppedOnTheCabinetInsertsACopyAndAForeignSourceNoEntity)
{
    // Named differently from project A's own "Hinge" and given one board, so a copy from the
    // library can be told from new hardware by its name and its board count.
    CHardware hinge;
    hinge.setName("Library Hinge");
    hinge.setDimensions({40, 40, 40});
    auto* plate = new CBoard;
    plate->setName("Plate");
    plate->setAABB(geometry::Vec3{0, 0, 0}, {3, 40, 40}, eHeight, 0, nullptr, nullptr);
    hinge.insertBoard(plate, -1);
    ASSERT_TRUE(persistence::makeStandard(hinge, false));
    open(projectA(), "Ann");
    int id = -1;
    CAssembly* cabinet = project()->getAssemblyByNumber(0, id);
    const int hardwareBefore = cabinet->hardwareItems().size();

    ui().miInsertStandardHardware->trigger();
    CSelectStandardDialog* library = window->libraryInsertDialog();
    ASSERT_NE(library, nullptr);
    StandardsTableWidget* table = library->table();
    // Exactly one library hardware exists, so row 0 is the hinge. The selection stays in place and
    // supplies the data for both drags below.
    ASSERT_EQ(table->rowCount(), 1);
    table->selectRow(0);

    auto* central = window->findChild<MainViewProject*>();
    render::OgreView* view = central->mainViewForm()->layout()->getOgreView(1);
    ASSERT_NE(view, nullptr);
    view->update();
    const render::Object* shown = GraphicsHolder::m_instance.getItem<render::Object>(ItemIdentifier(id, eAssemblyItem));
    ASSERT_NE(shown, nullptr);
    // The position is the object's corner, so half the dimensions are added to aim at its middle.
    const Ogre::Vector3 centre = shown->getPosition() + shown->getDimensions() / 2;
    const Ogre::Camera* camera = view->getCamera();
    // Multiplying an Ogre matrix by a three-component vector also divides by w, so the result is
    // in normalised coordinates from -1 to 1 for visible points.
    const Ogre::Vector3 ndc = camera->getProjectionMatrix() * (camera->getViewMatrix() * centre);
    // Maps -1..1 to pixels. An x of 0 gives half the width; y is flipped because widget rows count
    // downwards, so an ndc.y of 1 becomes row 0.
    const QPoint target(static_cast<int>((ndc.x + 1) / 2 * view->width()),
                        static_cast<int>((1 - ndc.y) / 2 * view->height()));
    ASSERT_TRUE(view->rect().contains(target));

    // A drag from the source with the row's data; the user picks the cabinet when asked.
    const auto dragFrom = [&](QObject* source) {
        // Both calls carry the same selected row and differ in the source object alone, so a
        // different outcome can come from nothing but the source.
        auto* drag = new QDrag(source);
        QMimeData* data = table->mimeData(table->selectedItems());
        drag->setMimeData(data);
        // The events are sent by hand from a timer while exec() is running, because a drop event
        // can name its source just as long as the drag is active. QDrag::cancel() then ends
        // exec(). Until that happens exec() blocks, which keeps the locals captured by reference
        // alive.
        QTimer::singleShot(50, view, [&, data] {
            QDragEnterEvent enter(target, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &enter);
            QDropEvent drop(target, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drop);
            QDrag::cancel();
        });
        choosing->container = "Base Cabinet";
        drag->exec(Qt::MoveAction);
        drag->deleteLater();
    };
    dragFrom(table);
    ASSERT_EQ(cabinet->hardwareItems().size(), hardwareBefore + 1);
    // New hardware is appended, so the former count is the index of the first dropped item.
    CHardware* copy = cabinet->getHardwareByNumber(hardwareBefore, id);
    EXPECT_EQ(copy->getName(), "Library Hinge");
    EXPECT_EQ(copy->getStandard(), 0);
    // The plate came along, so the drop copied the tree and not just the hardware row.
    EXPECT_EQ(copy->boards().size(), 1);

    QWidget stranger;
    dragFrom(&stranger);
    // The drop from the unrelated widget still adds hardware to the cabinet, but a blank one:
    // neither the library name nor the plate is taken over, although the data names the library
    // row.
    ASSERT_EQ(cabinet->hardwareItems().size(), hardwareBefore + 2);
    EXPECT_NE(cabinet->getHardwareByNumber(hardwareBefore + 1, id)->getName(), "Library Hinge");
    EXPECT_EQ(cabinet->getHardwareByNumber(hardwareBefore + 1, id)->boards().size(), 0);
}

TEST_F(LibraryInTheWorkspace, SaveRefusesAnEmptyNameAndANameTakenByALibraryObjectOfTheSameKindOnly)
{
    // One library board and one library assembly, so the same check can be tried with a name taken
    // within the kind and one taken in another kind.
    CBoard libraryBoard;
    libraryBoard.setName("Shelf");
    ASSERT_TRUE(persistence::makeStandard(libraryBoard, false));
    CAssembly libraryAssembly;
    libraryAssembly.setName("Cabinet");
    ASSERT_TRUE(persistence::makeStandard(libraryAssembly, false));
    open(projectA(), "Ann");
    int id = -1;
    CBoard* shelf = project()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id);
    // Project A's load warns about its colourless test materials.
    const std::size_t before = prompt->warnings.size();

    AddToLibraryDialog boardDialog;
    boardDialog.setItem(shelf);
    // Opened with show() and not as a modal loop, so the test can press Save several times and
    // look at the dialog in between.
    boardDialog.show();
    EXPECT_EQ(boardDialog.typeComboBox()->currentText(), "Board");
    EXPECT_EQ(boardDialog.nameEdit()->text(), "Left Side");
    boardDialog.nameEdit()->setText("Shelf");
    QTest::mouseClick(boardDialog.saveButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), before + 1);
    EXPECT_EQ(prompt->warnings.back().title, "The Name is not Unique");
    EXPECT_EQ(prompt->warnings.back().text, "The selected name is not unique, please input another.");
    boardDialog.nameEdit()->clear();
    QTest::mouseClick(boardDialog.saveButton(), Qt::LeftButton);
    ASSERT_EQ(prompt->warnings.size(), before + 2);
    EXPECT_EQ(prompt->warnings.back().title, "The Name is empty");
    EXPECT_EQ(prompt->warnings.back().text, "The Name is empty, please input name.");
    // A refused save keeps the dialog open for another try and renders no preview. Cancelling
    // afterwards leaves the preview null as well.
    EXPECT_TRUE(boardDialog.isVisible());
    EXPECT_TRUE(boardDialog.getPreview().isNull());
    QTest::mouseClick(boardDialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(boardDialog.result(), QDialog::Rejected);
    EXPECT_TRUE(boardDialog.getPreview().isNull());

    CDoor* door = project()->getAssemblyByNumber(0, id)->getDoorByNumber(0, id);
    AddToLibraryDialog doorDialog;
    doorDialog.setItem(door);
    doorDialog.show();
    EXPECT_EQ(doorDialog.typeComboBox()->currentText(), "Door");
    // "Cabinet" is taken by an assembly, not by a door, so this save is accepted without a further
    // warning, and the preview exists once it is.
    doorDialog.nameEdit()->setText("Cabinet");
    QTest::mouseClick(doorDialog.saveButton(), Qt::LeftButton);
    EXPECT_EQ(doorDialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompt->warnings.size(), before + 2);
    EXPECT_FALSE(doorDialog.getPreview().isNull());
}

TEST_F(LibraryInTheWorkspace, ANameOfOneSpaceIsANameAndCancelStoresNothing)
{
    open(projectA(), "Ann");
    int id = -1;
    CBoard* side = project()->getAssemblyByNumber(0, id)->getBoardByNumber(0, id);
    // Runs storeCopyOf for the same board with a given answer to its dialog, and also checks that
    // the dialog really opened.
    const auto store = [&](const std::function<void(AddToLibraryDialog&)>& answer) {
        EXPECT_TRUE(inModal<AddToLibraryDialog>([&] { AddToLibrarySupport::storeCopyOf(nullptr, *side); }, answer));
    };
    store([](AddToLibraryDialog& dialog) { QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton); });
    EXPECT_EQ(stored("SELECT COUNT(*) FROM board WHERE board_standard = 2").toInt(), 0);
    store([](AddToLibraryDialog& dialog) {
        dialog.nameEdit()->setText(" ");
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
    });
    // The name is stored as typed, without trimming. If no board had been stored, the value would
    // read as an empty string and differ from the single space.
    EXPECT_EQ(stored("SELECT board_board_name FROM board WHERE board_standard = 2").toString(), " ");
}

} // namespace
