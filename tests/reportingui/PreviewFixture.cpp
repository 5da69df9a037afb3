/*
 * Sets up the database, controller, prompt and model that the report tests run against, and reads
 * finished PDF and CSV files back through outside tools. SetUp installs a prepared database file,
 * hands it to the services and ends with buildProject, which fills the model and saves it through
 * saveProject. The controller, the configuration, the report settings and the installed hooks are
 * shared by the whole program, so SetUp sets what it relies on anew and TearDown withdraws the
 * pointers into the fixture. The database is connected only around each use.
 */
#include "PreviewFixture.h"

#include "CDatabaseServiceManager.h"
#include "Model/CAssembly.h"
#include "Model/CControlPoint.h"
#include "Model/CCustomerInfo.h"
#include "Model/CMaterial.h"
#include "Model/CModel.h"
#include "Model/ModelEnvironment.h"
#include "Persistence/ModelPersistence.h"
#include "PreparedDatabase.h"
#include "Reporting/reports_base.h"
#include "Reporting/xml_configuration.h"
#include "Shell/Config.h"
#include "ui/dialogs/ModalDialogs.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

namespace preview_test {
namespace {

// Returns standard output only. A program that fails to finish within 30 seconds is recorded as a
// failure but does not stop the test, since a fatal assertion cannot be used in a function that
// returns a value; the caller then works on whatever was printed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The report settings store reads its file from the data folder of a throwaway home, set before
// any test of this program makes the store.
const bool kThrowawayHome = [] {
    // Static, so the folder outlives this initializer and is removed when the program ends, not
    // before the first test.
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    return true;
}();

void PreviewFixture::SetUp()
{
    // Made once and kept for the tests that follow; TearDown does not delete it.
    if (!Config::m_Instance)
        Config::m_Instance = new Config;
    const QString file = m_dir.filePath(QStringLiteral("reports.db3"));
    const QString share = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/plankvane");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), file));
    m_database.reset(CDatabase::local(file));
    m_context = std::make_unique<DalContext>(*m_database);
    CDatabaseServiceManager::init(m_context.get());
    // The id 1 is the one addBoard gives its boards and saveProject gives its material, so the
    // row, the model and the parts refer to the same material.
    ASSERT_TRUE(runSql("INSERT INTO material (material_id, material_name, material_type) VALUES (1, 'Birch ply', 1)"));

    m_controller = CController::getController();
    // The controller takes ownership of the prompt; the plain pointer is kept so that tests can
    // fill its scripts and read its boxes.
    m_prompt = new PreviewPrompt;
    m_controller->setPrompt(std::unique_ptr<IUserPrompt>(m_prompt));
    ModelEnvironment::install(this);
    reporting::xml_configuration* store = reporting::xml_configuration::get_instance();
    // The store is shared between tests, so the texts are set each time instead of relying on what
    // an earlier test left.
    store->header_texts = QStringList{QString(), QStringLiteral("Header %PAGE%"), QString()};
    store->footer_texts = QStringList{QString(), QStringLiteral("Footer %PAGE%"), QString()};
    // Comes last because it needs the controller, the context and the database set up above.
    buildProject(0);
}

// The order matters: the hooks into this fixture go first, the service manager lets go of the
// context before the context is destroyed, and the context, built on the database, goes before the
// database is closed.
void PreviewFixture::TearDown()
{
    ModalDialogs::install(nullptr);
    ModelEnvironment::install(nullptr);
    m_controller->newModel();
    CDatabaseServiceManager::init(nullptr);
    m_context.reset();
    m_database->disconnect();
}

int PreviewFixture::currentUnits() const
{
    const CProject* project = m_controller->accessModel()->getCurrentProject();
    // With no current project the answer is -1.
    return project ? int(project->getUnits()) : -1;
}

const IMaterial* PreviewFixture::getTexture(int materialId) const
{
    const EntityCollection<IMaterial>& all = m_controller->accessModel()->getTextures();
    int key = -1;
    // Walks by position until a null marks the end. The match is on the material's own id, because
    // saveProject passes 4 when it inserts the material whose id is 1.
    for (int n = 0; const IMaterial* material = all.getElemByNumber(n, key); ++n) {
        if (material->getId() == materialId)
            return material;
    }
    return nullptr;
}

const EntityCollection<IMaterial>* PreviewFixture::materials() const
{
    return &m_controller->accessModel()->getTextures();
}

CBoard* PreviewFixture::addBoard(CAssembly& cabinet, const std::string& name, const std::string& notes, double width)
{
    auto* board = new CBoard();
    board->setName(name);
    board->setBoardNotes(notes);
    board->setDimensions({720.0, width, 18.0});
    board->setBoardThicknessDirection(eDepth);
    board->setBoardGrainDirection(eWidth);
    board->setTextureId(1);
    // The outline is set to match the dimensions: a width of 300 gives the corners 0 0, 720 0, 720
    // 300 and 0 300. The loop relies on a new board already having four control points.
    const double corners[4][2] = {{0.0, 0.0}, {720.0, 0.0}, {720.0, width}, {0.0, width}};
    int id = -1;
    for (int i = 0; i < 4; ++i) {
        CControlPoint* point = board->getControlPointByNumber(i, id);
        point->setLocationX(corners[i][0]);
        point->setLocationY(corners[i][1]);
    }
    cabinet.insertBoard(board, -1);
    return board;
}

void PreviewFixture::buildProject(int units, int extraParts)
{
    m_controller->newModel();
    auto* project = new CProject();
    project->setName("Kitchen");
    project->setUnits(static_cast<eUnits>(units));
    auto* cabinet = new CAssembly();
    cabinet->setName("Cabinet");
    cabinet->setDimensions({720.0, 600.0, 560.0});
    project->insertAssembly(cabinet, -1);
    // The comma here and the quote in the next name are characters a CSV writer must escape, and
    // the notes look like a date, which must come through as text.
    addBoard(*cabinet, "Side, left", "12/31/2020", units == 1 ? 23.5 : 596.5);
    addBoard(*cabinet, "Shelf 12\"", "", units == 1 ? 11.25 : 300.0);
    // Each further part is 1 wider than the last, so two of them are "Part 1" at 100 and "Part 2"
    // at 101, and no two share a size.
    for (int i = 0; i < extraParts; ++i)
        addBoard(*cabinet, "Part " + std::to_string(i + 1), "", 100.0 + i);
    saveProject(project, units);
}

void PreviewFixture::saveProject(CProject* project, int units)
{
    // A project built by the caller is not in the model yet, so clearing the model here does not
    // touch it. The material has to be inserted after this call, into the new model.
    m_controller->newModel();
    auto* model = static_cast<CModel*>(m_controller->accessModel());
    model->setCurrentProject(project);

    auto material = std::make_unique<CMaterial>();
    material->setId(1);
    material->setName("Birch ply");
    material->setTextureType(1);
    material->setWidth(1220.0);
    material->setLength(2440.0);
    material->setThickness(18.0);
    material->setUnits(units);
    material->setCostPerUnit(40.0);
    // The pointer is moved away here, so the material must be fully filled in before this line.
    model->getTextures().insert(std::move(material), 4);

    CCustomerInfo customer;
    customer.setName("Client");
    m_database->connect();
    ModelPersistence persistence(*m_context, nullptr);
    ASSERT_TRUE(persistence.saveModel(*m_database, customer, *project));
    m_database->disconnect();
}

bool PreviewFixture::runSql(const QString& sql)
{
    m_database->connect();
    // The inner block destroys the query before the connection is closed; Qt expects no query to
    // be alive on a connection that is being shut down.
    bool done = false;
    {
        QSqlQuery query = m_database->createQuery();
        done = query.exec(sql);
    }
    m_database->disconnect();
    return done;
}

void PreviewFixture::onModal(std::function<int(QDialog&)> step) { ModalDialogs::install(std::move(step)); }

void PreviewFixture::preview(int reportType, reporting::reports_base& report,
                             const reporting::report_configuration& config,
                             std::function<void(reporting::ReportVisualizerDialog&)> step)
{
    // A dialog of another kind is rejected at once, without running the step or raising m_shown,
    // so a test can tell from the count whether the preview really appeared.
    onModal([this, step](QDialog& dialog) {
        auto* shown = qobject_cast<reporting::ReportVisualizerDialog*>(&dialog);
        if (!shown)
            return int(QDialog::Rejected);
        ++m_shown;
        shown->show();
        // Waits until the window is on screen, so that the step can click and read a preview that
        // has been laid out.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        step(*shown);
        return int(QDialog::Rejected);
    });
    reporting::ReportVisualizerDialog::visualize_data(reportType, &report, nullptr, config);
}

void PreviewFixture::click(QWidget* button)
{
    // A null button ends this function before the click; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString PreviewFixture::pdfInfo(const QString& file, const QString& key)
{
    for (const QString& line : run(QStringLiteral("pdfinfo"), {file}).split(QLatin1Char('\n'))) {
        // The colon makes the key match whole: "Page" finds neither "Pages:" nor "Page size:".
        // From "Pages:   2" the key "Pages" gives "2", and a missing key gives an empty string.
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

QStringList PreviewFixture::pdfPages(const QString& file)
{
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty. Only that one piece is dropped, so a blank final page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString PreviewFixture::pdfWords(const QString& file)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // Matches either the start of a page or a word with its box, so one pass meets both in
    // document order and the page counter is right for each word.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([^\"]*)\" yMin=\"([^\"]*)\" xMax=\"([^\"]*)\" yMax=\"([^\"]*)\">([^<]*)</word>"));
    QString words;
    int page = 0;
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch word = match.next();
        if (word.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        // The five texts go into one arg call, which replaces their markers in a single pass; with
        // chained calls, a word containing something like "%6" would itself be filled in.
        words += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                     .arg(page)
                     .arg(word.captured(1), word.captured(2), word.captured(3), word.captured(4), word.captured(5));
    }
    return words;
}

std::vector<QStringList> PreviewFixture::csvRows(const QString& file)
{
    // The empty newline setting leaves line breaks inside quoted fields to the csv module. JSON
    // then carries the rows over, so commas, quotes and line breaks in a field need no parsing
    // here.
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f))))\n");
    const QJsonArray rows =
        QJsonDocument::fromJson(run(QStringLiteral("python3"), {QStringLiteral("-c"), script, file}).toUtf8()).array();
    std::vector<QStringList> result;
    // If the script printed nothing, the array is empty and so is the result.
    for (const QJsonValue& row : rows) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields << field.toString();
        result.push_back(fields);
    }
    return result;
}

} // namespace preview_test
