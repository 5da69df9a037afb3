/*
 * Pins down how report settings are read from and written to one XML file. Most tests write a
 * small document, load it with xml_configuration and look at the loaded object; others store the
 * object and parse the result again with Qt's DOM classes. Reading is lenient: an odd attribute
 * falls back to a fixed value and an unparsable file gives the defaults. Writing leaves out what
 * has no meaning, such as unnamed configurations. The last tests cover removal from disk, failing
 * writes and the backup of an unparsable file.
 */
#include "Reporting/xml_configuration.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using reporting::xml_configuration;

// Each test gets a folder of its own, so the settings file does not exist until a test writes or
// stores it.
class ReportSettingsFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("reporting_settings.xml")); }

    // A failing ASSERT leaves only this function; the test itself runs on with the failure
    // recorded. Opening for writing replaces earlier contents, and the file is closed on return,
    // before anything reads it.
    void write(const QByteArray& text) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A missing file and an empty one both give an empty array; use QFile::exists to tell them
    // apart.
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QDomElement readBack() const
    {
        QDomDocument document;
        QFile file(path());
        // EXPECT and not ASSERT, since ASSERT can only be used in functions that return void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(document.setContent(&file));
        return document.documentElement();
    }

    QTemporaryDir m_dir;
};

TEST_F(ReportSettingsFileTest, NoFileGivesTheDefaultsAndWritesNoHeader)
{
    xml_configuration store(path());
    // The sections are dereferenced below, so the test must stop if one was not created.
    ASSERT_TRUE(store.parts_list_reports && store.purchase_list_reports && store.edge_banding_reports);
    ASSERT_TRUE(store.images_settings && store.optimized_layouts_settings);
    EXPECT_TRUE(store.parts_list_reports->configurations.empty());
    const auto& options = *store.purchase_list_reports->preview_options;
    EXPECT_EQ(options.font_face, "Calibri");
    EXPECT_EQ(options.font_color, QColor(Qt::black));
    EXPECT_EQ(options.font_point_size, 8);
    EXPECT_FALSE(options.bold || options.italic || options.underline);
    EXPECT_TRUE(options.page_markers);
    // Page size 2 is Letter and orientation 1 is landscape; the attribute cases further down show
    // the other numbers.
    EXPECT_EQ(options.page_size, 2);
    EXPECT_EQ(options.orientation, 1);
    const auto& views = *store.images_settings->views;
    EXPECT_FALSE(views.front || views.back || views.top || views.bottom || views.left || views.right);
    EXPECT_EQ(views.number_of_columns, 1);
    EXPECT_EQ(views.number_of_rows, 1);
    EXPECT_TRUE(store.header_texts.isEmpty());
    // Loading must not create the file; only store does.
    EXPECT_FALSE(QFile::exists(path()));

    ASSERT_TRUE(store.store(path()));
    const QDomElement root = readBack();
    EXPECT_EQ(root.tagName(), "reporting");
    // Header and footer are written only when they hold exactly three texts, and here there are
    // none.
    EXPECT_TRUE(root.firstChildElement("header").isNull());
    EXPECT_TRUE(root.firstChildElement("footer").isNull());
    EXPECT_FALSE(root.firstChildElement("parts_list").isNull());
    EXPECT_FALSE(root.firstChildElement("images").firstChildElement("views").isNull());
    // The file starts directly with the root element, without an XML declaration.
    EXPECT_FALSE(contents().startsWith("<?xml"));
}

// One document and the condition its loaded settings must meet; the name appears in the failure
// message.
struct AttributeCase
{
    const char* name;
    QByteArray body;
    std::function<bool(const xml_configuration&)> holds;
};

// The save path is part of every document made here, so one case can check that it is read along
// with the options.
QByteArray inPartsList(const QByteArray& options)
{
    return "<reporting><parts_list save_path=\"/s\"><preview_options>" + options
           + "</preview_options></parts_list></reporting>";
}

QByteArray inImages(const QByteArray& views)
{
    return "<reporting><images>" + views + "</images></reporting>";
}

const reporting::preview_options_configuration& parts(const xml_configuration& store)
{
    return *store.parts_list_reports->preview_options;
}

const reporting::views_configuration& views(const xml_configuration& store) { return *store.images_settings->views; }

TEST_F(ReportSettingsFileTest, AttributesAreReadByTheirRules)
{
    // Flags ignore surrounding blanks but not case: " 1 " and "true" switch bold on, "TRUE" does
    // not. A blank face keeps Calibri while the color beside it is still read. A page_parameters
    // element without a known size means A4 (0), whereas no such element keeps Letter (2). Only
    // the exact word "Portrait" gives orientation 0. A count that is not wholly a number, such as
    // "2x", leaves the 1 in place, and a foreign root element gives the defaults.
    const AttributeCase cases[] = {
        {"bold ' 1 '", inPartsList("<font bold=\" 1 \"/>"), [](auto& s) { return parts(s).bold; }},
        {"bold 'true'", inPartsList("<font bold=\"true\"/>"), [](auto& s) { return parts(s).bold; }},
        {"bold 'TRUE'", inPartsList("<font bold=\"TRUE\"/>"), [](auto& s) { return !parts(s).bold; }},
        {"bold 'yes'", inPartsList("<font bold=\"yes\"/>"), [](auto& s) { return !parts(s).bold; }},
        {"blank face keeps Calibri", inPartsList("<font face=\"  \" color=\"#ff0000\"/>"),
         [](auto& s) { return parts(s).font_face == "Calibri" && parts(s).font_color == QColor(Qt::red); }},
        {"save path taken with options", inPartsList("<font/>"),
         [](auto& s) { return s.parts_list_reports->save_path == "/s"; }},
        {"page markers false", inPartsList("<page_markers value=\"false\"/>"),
         [](auto& s) { return !parts(s).page_markers; }},
        {"no size is A4", inPartsList("<page_parameters orientation=\"Portrait\"/>"),
         [](auto& s) { return parts(s).page_size == 0 && parts(s).orientation == 0; }},
        {"A3", inPartsList("<page_parameters size=\"A3\"/>"), [](auto& s) { return parts(s).page_size == 8; }},
        {"'letter' is A4", inPartsList("<page_parameters size=\"letter\"/>"),
         [](auto& s) { return parts(s).page_size == 0; }},
        {"no page parameters keeps Letter", inPartsList("<font/>"), [](auto& s) { return parts(s).page_size == 2; }},
        {"' Portrait' is landscape", inPartsList("<page_parameters orientation=\" Portrait\"/>"),
         [](auto& s) { return parts(s).orientation == 1; }},
        {"'portrait' is landscape", inPartsList("<page_parameters orientation=\"portrait\"/>"),
         [](auto& s) { return parts(s).orientation == 1; }},
        {"'front' selects", inImages("<views><view value=\"front\"/></views>"), [](auto& s) { return views(s).front; }},
        {"'Front' ignored", inImages("<views><view value=\"Front\"/></views>"),
         [](auto& s) { return !views(s).front; }},
        {"columns '3'", inImages("<views number_of_columns=\"3\"/>"),
         [](auto& s) { return views(s).number_of_columns == 3; }},
        {"columns '2x' ignored", inImages("<views number_of_columns=\"2x\" number_of_rows=\"abc\"/>"),
         [](auto& s) { return views(s).number_of_columns == 1 && views(s).number_of_rows == 1; }},
        {"columns '' ignored", inImages("<views number_of_columns=\"\"/>"),
         [](auto& s) { return views(s).number_of_columns == 1; }},
        {"other root gives defaults", "<settings><parts_list><configuration name=\"A\"/></parts_list></settings>",
         [](auto& s) { return s.parts_list_reports->configurations.empty(); }},
    };
    // All cases use the same path; each write replaces the document of the case before, and a new
    // store reads it.
    for (const AttributeCase& c : cases) {
        write(c.body);
        xml_configuration store(path());
        EXPECT_TRUE(c.holds(store)) << c.name;
    }
}

TEST_F(ReportSettingsFileTest, ConfigurationsRoundTripInNameOrder)
{
    // Covers a repeated name, a field without a name, both spellings of the sort order and a
    // condition with blanks around it.
    write("<reporting><parts_list>"
          "<configuration name=\"A\"><fields><field name=\"Old\"/></fields></configuration>"
          "<configuration name=\"A\"><fields><field name=\"Part Name\"/><field/></fields>"
          "<order_by><field name=\"Width\" order=\"desc\"/><field name=\"Length\" order=\"DESC\"/></order_by>"
          "<where_clause value=\" x \"/></configuration>"
          "</parts_list></reporting>");
    xml_configuration store(path());
    const auto* a = store.parts_list_reports->get_configuration("A");
    ASSERT_NE(a, nullptr);
    // Of two configurations with the same name the later one wins, so "Old" is gone. The field
    // without a name stays as an empty string and keeps its position.
    EXPECT_EQ(a->fields, (std::vector<QString>{"Part Name", ""}));
    ASSERT_EQ(a->order_by.size(), 2u);
    // Only the lower-case "desc" sorts downwards; "DESC" counts as ascending.
    EXPECT_FALSE(a->order_by[0].ascending);
    EXPECT_TRUE(a->order_by[1].ascending);
    EXPECT_EQ(a->where, " x ");

    // Handed over as a raw pointer and not deleted here.
    auto* b = new reporting::configuration();
    b->name = "B";
    // A condition of blanks alone is not written at all, while " x " keeps its blanks on the way
    // out.
    b->where = "   ";
    store.parts_list_reports->set_configuration(b);
    auto* lower = new reporting::configuration();
    lower->name = "a";
    store.parts_list_reports->set_configuration(lower);
    // Names are ordered by character code, capitals before small letters, and "a" is a different
    // configuration from "A".
    EXPECT_EQ(store.parts_list_reports->get_configuration_names(), (QStringList{"A", "B", "a"}));
    ASSERT_TRUE(store.store(path()));

    // The written order follows the names, not the order in which the configurations were set.
    const QDomNodeList written = readBack().firstChildElement("parts_list").elementsByTagName("configuration");
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written.item(0).toElement().attribute("name"), "A");
    EXPECT_EQ(written.item(1).toElement().attribute("name"), "B");
    EXPECT_EQ(written.item(2).toElement().attribute("name"), "a");
    EXPECT_EQ(written.item(0).firstChildElement("where_clause").attribute("value"), " x ");
    EXPECT_TRUE(written.item(1).firstChildElement("where_clause").isNull());
    const QDomElement sortKey = written.item(0).firstChildElement("order_by").firstChildElement("field");
    EXPECT_EQ(sortKey.attribute("order"), "desc");
}

TEST_F(ReportSettingsFileTest, PreviewOptionsAndViewsAreWrittenInTheirEncodings)
{
    xml_configuration store(path());
    auto& options = *store.purchase_list_reports->preview_options;
    // Has no name of its own in the file: it is written as "Letter" and therefore comes back as 2
    // below.
    options.page_size = 3;
    options.orientation = 0;
    options.bold = true;
    options.font_color = QColor(Qt::blue);
    store.optimized_layouts_settings->preview_options->page_size = 8;
    auto& selection = *store.images_settings->views;
    selection.top = true;
    selection.bottom = true;
    selection.number_of_columns = 4;
    // It has no name and must not reach the file, which is why the count of configuration elements
    // below is 0.
    store.edge_banding_reports->set_configuration(new reporting::configuration());
    ASSERT_TRUE(store.store(path()));

    const QDomElement root = readBack();
    const QDomElement purchase = root.firstChildElement("purchase_list").firstChildElement("preview_options");
    EXPECT_EQ(purchase.firstChildElement("page_parameters").attribute("size"), "Letter");
    EXPECT_EQ(purchase.firstChildElement("page_parameters").attribute("orientation"), "Portrait");
    EXPECT_EQ(purchase.firstChildElement("font").attribute("bold"), "true");
    // Colors are written as # and six lower-case hex digits.
    EXPECT_EQ(purchase.firstChildElement("font").attribute("color"), "#0000ff");
    EXPECT_EQ(root.firstChildElement("optimized_layouts")
                  .firstChildElement("preview_options")
                  .firstChildElement("page_parameters")
                  .attribute("size"),
              "A3");
    const QDomElement written = root.firstChildElement("images").firstChildElement("views");
    EXPECT_EQ(written.attribute("number_of_columns"), "4");
    // With two views selected, the first element is bottom and the last is top, although top was
    // set first.
    EXPECT_EQ(written.firstChildElement("view").attribute("value"), "bottom");
    EXPECT_EQ(written.lastChildElement("view").attribute("value"), "top");
    EXPECT_EQ(root.elementsByTagName("configuration").size(), 0);

    // A second store reads the file afresh, so these values have really passed through the disk.
    xml_configuration again(path());
    EXPECT_EQ(again.purchase_list_reports->preview_options->page_size, 2);
    EXPECT_EQ(again.purchase_list_reports->preview_options->orientation, 0);
    EXPECT_TRUE(again.images_settings->views->top);
    EXPECT_EQ(again.images_settings->views->number_of_columns, 4);
}

TEST_F(ReportSettingsFileTest, HeaderTextsAreWrittenOnlyAsThree)
{
    // Two header elements and one footer: the first has too many texts in the end, the second just
    // enough.
    write("<reporting><header left=\"%PAGE%\" center=\"c\"/><header right=\"r\"/>"
          "<footer left=\"l\" center=\"m\" right=\"r\"/></reporting>");
    xml_configuration store(path());
    // Each header element adds three texts, with "" for a missing attribute: the first gives
    // "%PAGE%", "c", "" and the second "", "", "r".
    EXPECT_EQ(store.header_texts, (QStringList{"%PAGE%", "c", "", "", "", "r"}));
    EXPECT_EQ(store.footer_texts, (QStringList{"l", "m", "r"}));
    ASSERT_TRUE(store.store(path()));
    const QDomElement root = readBack();
    // Six texts are not three, so the header is dropped on writing; the footer has exactly three
    // and stays.
    EXPECT_TRUE(root.firstChildElement("header").isNull());
    EXPECT_EQ(root.firstChildElement("footer").attribute("center"), "m");
}

TEST_F(ReportSettingsFileTest, RemovalFromDiskKeepsTheRestOfTheFile)
{
    // The name B occurs twice in one section and once in another, which shows how far a removal
    // reaches.
    write("<reporting><parts_list><configuration name=\"A\"/><configuration name=\"B\"/>"
          "<configuration name=\"B\"/></parts_list><purchase_list><configuration name=\"B\"/></purchase_list>"
          "<footer left=\"l\" center=\"m\" right=\"r\"/></reporting>");
    xml_configuration store(path());
    // Exists in memory only; the file must not gain an entry from it when B is removed.
    store.parts_list_reports->set_configuration(new reporting::configuration());
    ASSERT_TRUE(store.remove_configuration("parts_list", "B", path()));
    // In memory the two B entries were one, so B is gone there; the empty name sorts first.
    EXPECT_EQ(store.parts_list_reports->get_configuration_names(), (QStringList{"", "A"}));

    const QDomElement root = readBack();
    const QDomNodeList left = root.firstChildElement("parts_list").elementsByTagName("configuration");
    // On disk one removal takes out one element: of A, B, B there remain A and B. The B of the
    // purchase list and the footer are untouched.
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.item(0).toElement().attribute("name"), "A");
    EXPECT_EQ(left.item(1).toElement().attribute("name"), "B");
    EXPECT_EQ(root.firstChildElement("purchase_list").elementsByTagName("configuration").size(), 1);
    EXPECT_EQ(root.firstChildElement("footer").attribute("right"), "r");

    QFile::remove(path());
    // With no file there is nothing to remove from: the call fails and does not create one.
    EXPECT_FALSE(store.remove_configuration("parts_list", "A", path()));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ReportSettingsFileTest, AnUnwritablePathReportsFailureAndKeepsTheOldFile)
{
    write("<reporting><footer left=\"l\" center=\"m\" right=\"r\"/></reporting>");
    const QByteArray before = contents();
    xml_configuration store(path());
    store.footer_texts = QStringList{"x", "y", "z"};
    // Permissions do not stop every user, a folder in the file's place does.
    const QString folder = m_dir.filePath("taken");
    ASSERT_TRUE(QDir().mkpath(folder + "/reporting_settings.xml"));
    EXPECT_FALSE(store.store(folder + "/reporting_settings.xml"));
    // A missing parent folder is not created either; the store simply fails.
    EXPECT_FALSE(store.store(m_dir.filePath("missing/reporting_settings.xml")));
    // The folder must still be there: a failed store may not clear away what occupies the path.
    EXPECT_TRUE(QFileInfo(folder + "/reporting_settings.xml").isDir());
    EXPECT_EQ(contents(), before);
}

TEST_F(ReportSettingsFileTest, AnUnparsableFileIsKeptAsBackupBeforeTheDefaults)
{
    // Not well-formed, and well-formed but nested deeper than a reader should follow.
    const QByteArray deep = QByteArray("<a>").repeated(40000) + QByteArray("</a>").repeated(40000);
    // In the first text the configuration element is never closed. The second puts 40000 nested
    // elements inside a named configuration.
    for (const QByteArray& text :
         {QByteArray("<reporting><parts_list><configuration name=\"Mine\"></reporting>"),
          "<reporting><parts_list><configuration name=\"Mine\">" + deep + "</configuration></parts_list></reporting>"}) {
        write(text);
        const QByteArray before = contents();
        xml_configuration store(path());
        EXPECT_TRUE(store.parts_list_reports->configurations.empty());
        // The backup sits beside the file under the same name plus ".bak" and holds its exact
        // bytes. Both rounds use one path, so the second backup has to replace the first.
        QFile backup(path() + ".bak");
        ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
        EXPECT_EQ(backup.readAll(), before);
        // Removing from a file that cannot be parsed fails and leaves it as it was, so the text
        // the user had is still in both places.
        EXPECT_FALSE(store.remove_configuration("parts_list", "Mine", path()));
        EXPECT_EQ(contents(), before);
    }
}

} // namespace
