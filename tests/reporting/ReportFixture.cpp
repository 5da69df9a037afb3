/*
 * Builds the world each report test runs in: a temporary copy of the prepared database, three
 * materials and one project, saved and registered as the current one. SetUp goes from the database
 * to the context, then to the process-wide hooks, and only then to the model, which is saved last.
 * TearDown takes the hooks away before the objects behind them go. The connection is opened and
 * closed around each access, so a test starts with it closed.
 */
#include "ReportFixture.h"

#include "CDatabaseServiceManager.h"
#include "Model/CControlPoint.h"
#include "Model/CContouring.h"
#include "Model/CDoor.h"
#include "Model/CDrawer.h"
#include "Model/CEdge.h"
#include "Model/CEdging.h"
#include "Model/CHardware.h"
#include "Model/CHole.h"
#include "Model/CJoinery.h"
#include "Model/CMaterial.h"
#include "Model/CSurface.h"
#include "Model/ModelEnvironment.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace reporting_test {
namespace {

// The fixture whose test is running. The project source installed in SetUp captures nothing and
// reaches the project through this pointer, so it must be set for as long as that source is
// installed.
ReportDatabaseTest* current = nullptr;

// Diameter and box size are both set whatever the shape, which lets tests see which of them a
// report picks. The caller has to pass the returned hole on to an edge or a surface.
CHole* addHole(const std::string& name, bool rounded, const geometry::Vec3& at)
{
    auto* hole = new CHole();
    hole->setHoleName(name);
    hole->setHoleType(rounded ? 1 : 0);
    hole->setDiameter(5.0);
    hole->setDimensions({10.0, 20.0, 12.0});
    hole->setCoordinates(at);
    return hole;
}

// Boards made here differ in nothing but their name, so the undecorated panel and plate count as
// identical parts. Texture 1 is the Birch ply inserted in SetUp.
CBoard* addBoard(const std::string& name)
{
    auto* board = new CBoard();
    board->setName(name);
    board->setDimensions({700.0, 500.0, 18.0});
    board->setBoardThicknessDirection(eDepth);
    board->setBoardGrainDirection(eWidth);
    board->setTextureId(1);
    return board;
}

void decorateSide(CBoard& side)
{
    // Two edges with a joinery of 5 make the cut 10 longer than the part, 510 instead of 500.
    for (int index : {0, 2}) {
        auto* joinery = new CJoinery();
        joinery->setJoineryType(4);
        joinery->setDimension({5.0});
        side.getEdgeByIndex(index)->setJoinery(joinery);
    }
    auto* contouring = new CContouring();
    contouring->setContouringType(1);
    contouring->setDimension({3.0});
    side.getEdgeByIndex(3)->setContouring(contouring);
    auto* edging = new CEdging();
    // Material 2 is the Oak band, whose name the edge column of the report shows.
    edging->setMaterialId(2);
    edging->setShortensBy(1.0);
    side.getEdgeByIndex(1)->setEdging(edging);
    side.getEdgeByIndex(1)->insertHole(addHole("Dowel", true, {9.0, 0.0, 50.0}), -1);
    int id = -1;
    // The two pins differ in their first coordinate only; with the same name on the same surface
    // they become one row of the parts list.
    side.getSurfaceByNumber(0, id)->insertHole(addHole("Pin", true, {32.0, 37.0, 0.0}), -1);
    side.getSurfaceByNumber(0, id)->insertHole(addHole("Pin", true, {64.0, 37.0, 0.0}), -1);
    side.getSurfaceByNumber(1, id)->insertHole(addHole("Hinge cup", false, {100.0, 22.0, 0.0}), -1);
}

} // namespace

void setOutline(CBoard& board, double a, double b)
{
    // The corners run around the rectangle from the origin, and control points 0 to 3 take them in
    // that order.
    const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        // The pointer is used unchecked, so the board must already have its four control points.
        CControlPoint* point = board.getControlPointByNumber(i, id);
        point->setLocationX(corners[i][0]);
        point->setLocationY(corners[i][1]);
    }
}

void ReportDatabaseTest::SetUp()
{
    const QString path = m_dir.filePath("reports.db3");
    // The prepared database is looked up relative to the test binary, not to the working
    // directory.
    const QString share = QCoreApplication::applicationDirPath() + "/../share/plankvane";
    ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), path));
    m_database.reset(CDatabase::local(path));
    m_context = std::make_unique<DalContext>(*m_database);
    CDatabaseServiceManager::init(m_context.get());
    // Set before the source below is installed, because that source reads through it.
    current = this;
    ModelEnvironment::install(this);
    CProject::setCurrentProjectSource([]() { return current->m_project.get(); });

    m_database->connect();
    QSqlQuery query = m_database->createQuery();
    // Boards and edging refer to materials 1 and 2, so the rows are there before the project is
    // saved.
    ASSERT_TRUE(query.exec("INSERT INTO material (material_id, material_name, material_type) VALUES "
                           "(1, 'Birch ply', 1), (2, 'Oak band', 0), (3, 'Walnut', 0)"));
    m_database->disconnect();
    // The same three materials in memory, with the same ids, names and types, so that getTexture
    // agrees with the table.
    for (int id : {1, 2, 3}) {
        auto material = std::make_unique<CMaterial>();
        material->setId(id);
        material->setName(id == 1 ? "Birch ply" : id == 2 ? "Oak band" : "Walnut");
        material->setTextureType(id == 1 ? 1 : 0);
        m_materials[id] = std::move(material);
    }

    m_customer = std::make_unique<CCustomerInfo>();
    m_customer->setName("Client");
    m_project = std::make_unique<CProject>();
    m_project->setName("Kitchen");
    m_project->setUnits(eUnits::eMetric);
    m_cabinet = new CAssembly();
    m_cabinet->setName("Cabinet");
    m_cabinet->setDimensions({720.0, 600.0, 560.0});
    m_project->insertAssembly(m_cabinet, -1);
    m_side = addBoard("Side");
    decorateSide(*m_side);
    m_cabinet->insertBoard(m_side, -1);

    auto* door = new CDoor();
    door->setName("Door");
    door->setDoorNotes("left hinge");
    m_cabinet->insertDoor(door, -1);
    m_panel = addBoard("Panel");
    door->insertBoard(m_panel, -1);
    auto* knob = new CHardware();
    knob->setName("Knob");
    door->insertHardware(knob, -1);

    auto* drawer = new CDrawer();
    drawer->setName("Drawer");
    drawer->setDrawerNotes("soft close");
    m_cabinet->insertDrawer(drawer, -1);
    auto* slide = new CHardware();
    slide->setName("Slide");
    // Differs from the notes of the drawer, so a test can tell which of the two a row shows.
    slide->setHardwareNotes("slide notes");
    drawer->insertHardware(slide, -1);
    m_plate = addBoard("Slide plate");
    slide->insertBoard(m_plate, -1);
    ASSERT_TRUE(save());
}

void ReportDatabaseTest::TearDown()
{
    // Goes first: the installed source dereferences current, which is cleared two lines below.
    CProject::setCurrentProjectSource(nullptr);
    ModelEnvironment::install(nullptr);
    current = nullptr;
    CDatabaseServiceManager::init(nullptr);
    // The context was built on *m_database and is dropped while the database still exists.
    m_context.reset();
    m_database->disconnect();
}

int ReportDatabaseTest::currentUnits() const
{
    // Without a project the answer is -1, which is no unit.
    return m_project ? int(m_project->getUnits()) : -1;
}

const IMaterial* ReportDatabaseTest::getTexture(int materialId) const
{
    const auto found = m_materials.find(materialId);
    // An unknown id gives null instead of a new entry, which operator[] would create.
    return found == m_materials.end() ? nullptr : found->second.get();
}

bool ReportDatabaseTest::save(CProject* project)
{
    m_database->connect();
    ModelPersistence persistence(*m_context, nullptr);
    // The result is kept so that the connection is closed after a failed save too.
    const bool saved = persistence.saveModel(*m_database, *m_customer, project ? *project : *m_project);
    m_database->disconnect();
    return saved;
}

QVariant ReportDatabaseTest::stored(const QString& sql) const
{
    m_database->connect();
    QVariant value;
    {
        // The query lives in its own block and is gone before the connection closes. A failed
        // statement or an empty result leaves the value invalid, and toInt turns that into 0.
        QSqlQuery query = m_database->createQuery();
        if (query.exec(sql) && query.next())
            value = query.value(0);
    }
    m_database->disconnect();
    return value;
}

QStringList ReportDatabaseTest::rows(QSqlQuery& query)
{
    QStringList result;
    // Starts at the first row wherever the query stood before.
    if (!query.first())
        return result;
    do {
        QStringList values;
        // NULL and empty text both come out as nothing between the bars.
        for (int i = 0; i < query.record().count(); ++i)
            values << query.value(i).toString();
        result << values.join("|");
    } while (query.next());
    return result;
}

} // namespace reporting_test
