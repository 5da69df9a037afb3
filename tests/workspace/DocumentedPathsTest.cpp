// What README.md and the documents beside the code name is there: every menu path is a chain of
// the workspace window's menus, found by their texts, and every file or folder is in the tree.
//
// The documents write a menu path in bold, its steps apart by " > " ("**Tools > Cabinet
// Wizard**"); a path written otherwise is named as such, so that none goes unchecked. Files are
// named in code spans or code blocks, from the top of the tree, or as links from the document.

#include "WorkspaceFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QRegularExpression>

namespace
{
QString sourceRoot()
{
    return QDir::cleanPath(QStringLiteral(PV_TEST_DATA_DIR "/../.."));
}

// README.md, the whole-job tests' page and every document of docs/.
QStringList documents()
{
    const QDir root(sourceRoot());
    QStringList found{QStringLiteral("README.md"), QStringLiteral("tests/endtoend/README.md")};
    QDirIterator docs(root.filePath(QStringLiteral("docs")), {QStringLiteral("*.md")}, QDir::Files,
                      QDirIterator::Subdirectories);
    while (docs.hasNext())
        found << root.relativeFilePath(docs.next());
    return found;
}

QString readDocument(const QString& relative)
{
    QFile file(QDir(sourceRoot()).filePath(relative));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString shownText(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

const QRegularExpression& boldSpan()
{
    // A span may go on over a line break, as a paragraph wraps.
    static const QRegularExpression pattern(QStringLiteral(R"(\*\*([^*]+)\*\*)"));
    return pattern;
}

// The bold spans that hold " > ", split into their steps.
std::vector<QStringList> menuPaths(const QString& text)
{
    std::vector<QStringList> paths;
    auto spans = boldSpan().globalMatch(text);
    while (spans.hasNext()) {
        const QString span = spans.next().captured(1).simplified();
        if (!span.contains(QLatin1String(" > ")))
            continue;
        QStringList steps;
        for (const QString& step : span.split(QStringLiteral(" > ")))
            steps << step.trimmed();
        paths.push_back(steps);
    }
    return paths;
}

// Menu paths outside bold: a menu bar title followed by " > ".
QStringList strayMenuPaths(const QString& text, const QStringList& titles)
{
    QString outside = text;
    outside.replace(boldSpan(), QString());
    QStringList stray;
    for (const QString& title : titles) {
        const QRegularExpression pattern(QStringLiteral(R"(\b%1 > [^\n.;,]*)").arg(QRegularExpression::escape(title)));
        auto found = pattern.globalMatch(outside);
        while (found.hasNext())
            stray << found.next().captured(0);
    }
    return stray;
}

// A word of a code span or block that names a place in the tree: it holds a slash and is no
// build output, absolute path, option, pattern or fraction.
bool namesTreePath(const QString& word)
{
    static const QRegularExpression fraction(QStringLiteral(R"(^\d+/\d+$)"));
    static const QStringList outside{QStringLiteral("build"), QStringLiteral("/"), QStringLiteral("~"),
                                     QStringLiteral("$"),     QStringLiteral("-"), QStringLiteral("http"),
                                     QStringLiteral("share/")};
    if (!word.contains(QLatin1Char('/')) || fraction.match(word).hasMatch())
        return false;
    for (const QString& start : outside)
        if (word.startsWith(start))
            return false;
    for (QChar mark : QStringLiteral("<*='\"{}"))
        if (word.contains(mark))
            return false;
    return true;
}

QStringList treePathsIn(const QString& code)
{
    QStringList paths;
    for (QString word : code.split(QRegularExpression(QStringLiteral(R"([\s()]+)")), Qt::SkipEmptyParts)) {
        while (!word.isEmpty() && QStringLiteral(",.;:").contains(word.back()))
            word.chop(1);
        if (namesTreePath(word))
            paths << word;
    }
    return paths;
}

bool startsListItem(const QString& line)
{
    static const QRegularExpression item(QStringLiteral(R"(^\s*([-*]|\d+\.)\s)"));
    return item.match(line).hasMatch();
}

// The document's code blocks (fenced, or indented after a blank line that follows no list, as
// Markdown reads them) apart from its prose.
void splitCode(const QString& text, QString& code, QString& prose)
{
    bool fenced = false;
    bool indentedBlock = false;
    bool afterBlank = true;
    bool inList = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool blank = line.trimmed().isEmpty();
        if (line.startsWith(QLatin1String("```"))) {
            fenced = !fenced;
            continue;
        }
        const bool indented = line.startsWith(QLatin1String("    "));
        indentedBlock = !blank && indented && (indentedBlock || (afterBlank && !inList));
        (fenced || indentedBlock ? code : prose) += line + QLatin1Char('\n');
        if (!blank && !indentedBlock)
            inList = startsListItem(line) || (inList && line.startsWith(QLatin1Char(' ')));
        afterBlank = blank;
    }
}

// Each place the document names, as a path from the top of the tree.
QStringList namedFiles(const QString& text, const QString& documentFolder)
{
    static const QRegularExpression span(QStringLiteral(R"(`([^`\n]+)`)"));
    static const QRegularExpression link(QStringLiteral(R"(\]\(([^)\s]+)\))"));
    QString code;
    QString prose;
    splitCode(text, code, prose);
    QStringList files = treePathsIn(code);
    auto spans = span.globalMatch(prose);
    while (spans.hasNext())
        files << treePathsIn(spans.next().captured(1));
    auto links = link.globalMatch(prose);
    while (links.hasNext()) {
        QString target = links.next().captured(1).section(QLatin1Char('#'), 0, 0);
        if (target.isEmpty() || target.contains(QLatin1Char(':')))
            continue;
        files << QDir::cleanPath(QDir(documentFolder).filePath(target));
    }
    return files;
}

QStringList missingFiles(const QString& text, const QString& documentFolder)
{
    const QDir root(sourceRoot());
    QStringList missing;
    for (const QString& file : namedFiles(text, documentFolder))
        if (!QFileInfo::exists(root.filePath(file)))
            missing << file;
    return missing;
}

// Why the steps are no chain of menus from the menu bar, or nothing when they are.
QString menuPathFault(const QMenuBar& bar, const QStringList& steps)
{
    QList<QAction*> items = bar.actions();
    for (int i = 0; i < steps.size(); ++i) {
        QAction* match = nullptr;
        for (QAction* item : items)
            if (!item->isSeparator() && shownText(item->text()) == steps[i])
                match = item;
        if (!match)
            return QStringLiteral("no \"%1\" in %2")
                .arg(steps[i], i ? steps.mid(0, i).join(QStringLiteral(" > ")) : QStringLiteral("the menu bar"));
        if (i + 1 < steps.size()) {
            if (!match->menu())
                return QStringLiteral("\"%1\" opens no menu").arg(steps[i]);
            items = match->menu()->actions();
        }
    }
    return QString();
}

QStringList menuTitles(const QMenuBar& bar)
{
    QStringList titles;
    for (QAction* item : bar.actions())
        titles << shownText(item->text());
    return titles;
}

QStringList menuPathFaults(const QMenuBar& bar, const QString& text)
{
    QStringList faults;
    for (const QStringList& steps : menuPaths(text)) {
        const QString fault = menuPathFault(bar, steps);
        if (!fault.isEmpty())
            faults << steps.join(QStringLiteral(" > ")) + QStringLiteral(": ") + fault;
    }
    for (const QString& stray : strayMenuPaths(text, menuTitles(bar)))
        faults << stray + QStringLiteral(": a menu path outside bold");
    return faults;
}

struct DocumentCheckRow
{
    const char* name;
    const char* text;
    // What the check names as wrong, one fault a line; empty when the text is right.
    const char* faults;
};

const DocumentCheckRow kMenuRows[] = {
    {"APathOfTwoSteps", "Open **Tools > Cabinet Wizard** first.", ""},
    {"APathThroughSubmenus", "**View > Spreadsheets > Edit Holes**", ""},
    {"APathOverALineBreak", "**File > Import\n   Project** of a file", ""},
    {"TextsWithoutAmpersandsAndBlanks", "**Edit > Undo** and **Tools > 3D Photo-Render**", ""},
    {"AStepThatIsNoItem", "**Tools > Cabinet Wizzard**", "Tools > Cabinet Wizzard: no \"Cabinet Wizzard\" in Tools"},
    {"ATitleThatIsNoMenu", "**Tool > Cabinet Wizard**", "Tool > Cabinet Wizard: no \"Tool\" in the menu bar"},
    {"AnItemTakenForAMenu", "**Tools > Cabinet Wizard > New**",
     "Tools > Cabinet Wizard > New: \"Cabinet Wizard\" opens no menu"},
    {"AnItemOfAnotherMenu", "**Materials > Material Backups...**",
     "Materials > Material Backups...: no \"Material Backups...\" in Materials"},
    {"APathOutsideBold", "Tools > Cabinet Wizard, then", "Tools > Cabinet Wizard: a menu path outside bold"},
};

const DocumentCheckRow kFileRows[] = {
    {"AFolderAndAFileInCode", "`libs/filewriter/` holds `libs/filewriter/src/FileReplacement.h`.", ""},
    {"ACommandOfABlock", "\n    scripts/build geometry_tests && build/bin/geometry_tests\n", ""},
    {"AListsIndentedLines", "- a\n  - b\n    from `app/Utils/`, a shrink/stretch tool\n", ""},
    {"ABlockAfterAList", "- a\n\nText.\n\n    scripts/nowhere\n", "scripts/nowhere"},
    {"ALinkFromTheDocument", "See [the layout](architecture.md) and ![a view](workspace.png).", ""},
    {"OutputsOptionsAndFractions", "`build/bin/x` `-DPV_X=ON` `1/64` `tests/<area>/` `/proc` `share/plankvane`", ""},
    {"AFileThatIsGone", "`app/Utils/Nowhere.cpp`.", "app/Utils/Nowhere.cpp"},
    {"AProgramOfABlock", "\n    bench/nowhere/run --fast\n", "bench/nowhere/run"},
    {"ABrokenLink", "[the layout](layout.md)", "docs/layout.md"},
};

std::string documentRowName(const ::testing::TestParamInfo<DocumentCheckRow>& info)
{
    return info.param.name;
}

QStringList documentFaults(const DocumentCheckRow& row)
{
    return QString::fromUtf8(row.faults).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

class DocumentedMenuCheck : public WorkspaceFixture, public ::testing::WithParamInterface<DocumentCheckRow>
{
};

TEST_P(DocumentedMenuCheck, NamesEachPathThatIsNoChainOfMenus)
{
    EXPECT_EQ(menuPathFaults(*window->menuBar(), QString::fromUtf8(GetParam().text)), documentFaults(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentedMenuCheck, ::testing::ValuesIn(kMenuRows), documentRowName);

class DocumentedFileCheck : public ::testing::TestWithParam<DocumentCheckRow>
{
};

TEST_P(DocumentedFileCheck, NamesEachPlaceThatIsNotInTheTree)
{
    EXPECT_EQ(missingFiles(QString::fromUtf8(GetParam().text), QStringLiteral("docs")), documentFaults(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentedFileCheck, ::testing::ValuesIn(kFileRows), documentRowName);

using Documents = WorkspaceFixture;

TEST_F(Documents, NameOnlyMenuPathsOfTheWorkspaceWindow)
{
    for (const QString& document : documents()) {
        const QString text = readDocument(document);
        ASSERT_FALSE(text.isEmpty()) << document.toStdString();
        EXPECT_EQ(menuPathFaults(*window->menuBar(), text), QStringList()) << document.toStdString();
    }
}

TEST(DocumentsOfTheTree, NameOnlyFilesThatAreThere)
{
    for (const QString& document : documents()) {
        const QString text = readDocument(document);
        ASSERT_FALSE(text.isEmpty()) << document.toStdString();
        EXPECT_EQ(missingFiles(text, QFileInfo(document).path()), QStringList()) << document.toStdString();
    }
}
