/*
 * Gives each test its own database and settings folder inside a temporary directory, and builds
 * the small inputs the wizard tests feed in. SetUp empties the material table before opening the
 * database, so a lookup finds just what the test adds, unless useFirstStartDatabase swaps in a
 * second file with the stock materials. Both go through openDatabase, which keeps the process-wide
 * service manager in step with the fixture's context.
 */
#include "WizardFixture.h"

#include "Model/eUnits.h"

#include "DalTestSupport.h"

#include "CDatabaseServiceManager.h"
#include "Model/CMaterial.h"
#include "Model/EntityCollection.h"
#include "Persistence/MaterialPersistence.h"
#include "PreparedDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace cabinetwizard_test {

void WizardFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    const QString database = path("wizard.db3");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(dal_test::shareDirectory()), database));
    ASSERT_TRUE(dal_test::runSql(database, {"DELETE FROM material"}));
    openDatabase(database);
    QDir().mkpath(path("settings"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path("settings"));
}

void WizardFixture::openDatabase(const QString& file)
{
    // The order matters: the manager lets go of the context before it is destroyed, and the
    // context, built on the database, goes before the connection closes. On the first call from
    // SetUp there is no database yet, hence the null check.
    CDatabaseServiceManager::init(nullptr);
    m_context.reset();
    if (m_database)
        m_database->disconnect();
    m_database.reset(CDatabase::local(file));
    m_context = std::make_unique<DalContext>(*m_database);
    CDatabaseServiceManager::init(m_context.get());
}

void WizardFixture::useFirstStartDatabase()
{
    const QString share = dal_test::shareDirectory();
    const QString database = path("first-start.db3");
    ASSERT_TRUE(PreparedDatabase::installIfMissing(PreparedDatabase::pathIn(share), database,
                                                   PreparedDatabase::stockMaterialsIn(share)));
    openDatabase(database);
}

int WizardFixture::materialId(const std::string& name) const
{
    EntityCollection<IMaterial> materials;
    persistence::loadAllMaterials(materials);
    for (const IMaterial* material : materials.toStdVector())
        if (material->getName() == name)
            return material->getId();
    return -1;
}

void WizardFixture::TearDown()
{
    CDatabaseServiceManager::init(nullptr);
    m_context.reset();
    m_database->disconnect();
}

int WizardFixture::addMaterial(const std::string& name, int type)
{
    CMaterial material;
    material.setName(name);
    material.setTextureType(type);
    // As thick as the boards of the tests' results, so that a board may get it by default.
    material.setUnits(int(eUnits::eMetric));
    material.setThickness(18.0);
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value; the id is
    // read after the insert.
    EXPECT_TRUE(persistence::insertMaterial(material));
    return material.getId();
}

QString WizardFixture::writeModel(const QString& fileName, const QByteArray& templateXml,
                                  const QByteArray& transformXsl)
{
    std::vector<std::pair<QByteArray, QByteArray>> entries;
    // Null, not empty, leaves an entry out: QByteArray() adds no template.xml, while
    // QByteArray("") adds one without content.
    if (!templateXml.isNull())
        entries.emplace_back("template.xml", templateXml);
    if (!transformXsl.isNull())
        entries.emplace_back("transform.xsl", transformXsl);
    const QString archive = path(fileName);
    QDir().mkpath(QFileInfo(archive).absolutePath());
    dal_test::writeZip(archive, entries);
    return archive;
}

void settle()
{
    // Several passes, as an event handled in one may post another. None of them waits for work
    // still running elsewhere.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QByteArray echoStylesheet(const QStringList& parameters)
{
    QByteArray xsl = "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                     "<xsl:output method=\"xml\" omit-xml-declaration=\"yes\"/>";
    // The inner quotes make 'default' an XPath string; bare, it would select elements of that
    // name. With the parameter "w" not passed, the result is <r><w>default</w></r>. Each name also
    // becomes an element, so it must be a valid XML name.
    for (const QString& name : parameters)
        xsl += "<xsl:param name=\"" + name.toUtf8() + "\" select=\"'default'\"/>";
    xsl += "<xsl:template match=\"/\"><r>";
    for (const QString& name : parameters)
        xsl += "<" + name.toUtf8() + "><xsl:value-of select=\"$" + name.toUtf8() + "\"/></" + name.toUtf8() + ">";
    xsl += "</r></xsl:template></xsl:stylesheet>";
    return xsl;
}

} // namespace cabinetwizard_test
