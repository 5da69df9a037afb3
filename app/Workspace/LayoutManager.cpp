#include "Workspace/LayoutManager.h"

#include "FileReplacement.h"

#include "MainView/IMainViewProject.h"
#include "Workspace/WorkspaceResources.h"

#include "Materials/MaterialSizeVisibilityFilter.h"
#include "Shell/ApplicationSettings.h"
#include "Shell/Config.h"
#include "ui/docks/AutoHideDockWidget.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>

namespace
{
const QString kSuffix = QStringLiteral(".ini");
const QString kDefaultResource = QStringLiteral(":/PV_V21/Resources/default.ini");
const QString kStateKey = QStringLiteral("state");
const QString kViewsGroup = QStringLiteral("Ogre_Views");
const QString kViewsKey = QStringLiteral("numOfViews");
const QString kViewTypes = QStringLiteral("view_types");
constexpr int kViewTypeCount = 7;
constexpr int kViewsWithoutSetting = 4;

// Every name gets ".ini" appended, so only a separator could lead out of the folder.
bool holdsSeparator(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

IMainViewProject* findMainView(QMainWindow* window)
{
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (auto* view = dynamic_cast<IMainViewProject*>(widget))
            return view;
    return nullptr;
}

QList<QWidget*> viewLayoutsOf(QMainWindow* window)
{
    QList<QWidget*> layouts;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->inherits("ViewLayout") && !widget->objectName().isEmpty())
            layouts << widget;
    return layouts;
}

void saveWindow(QSettings& file, QMainWindow* window, int version)
{
    file.beginGroup(window->objectName());
    file.setValue(kStateKey, window->saveState(version));
    file.endGroup();
}

bool restoreWindow(QSettings& file, QMainWindow* window, int version)
{
    file.beginGroup(window->objectName());
    const QByteArray state = file.value(kStateKey).toByteArray();
    file.endGroup();
    return window->restoreState(state, version);
}

void setWorkspaceSetting(const QString& name)
{
    if (ApplicationSettings* settings = ApplicationSettings::instance())
        settings->setCurrentWorkspace(name);
}

QString workspaceSetting()
{
    ApplicationSettings* settings = ApplicationSettings::instance();
    return settings ? settings->getCurrentWorkspace() : LayoutManager::DEFAULT_LAYOUT;
}
}

const QString LayoutManager::DEFAULT_LAYOUT = QStringLiteral("standards");

class LayoutManager::LayoutManagerImpl
{
public:
    QString layoutsFolder;
    QString currentLayout = LayoutManager::DEFAULT_LAYOUT;
};

LayoutManager* LayoutManager::instance()
{
    static LayoutManager* const manager = new LayoutManager;
    return manager;
}

LayoutManager::LayoutManager()
    : d(std::make_unique<LayoutManagerImpl>())
{
    initWorkspaceResources();
    const QString dataFolder = Config::instance()->m_dataFolder;
    d->layoutsFolder = dataFolder + QDir::separator() + QStringLiteral("Layouts") + QDir::separator();
    if (!QDir(d->layoutsFolder).exists())
        QDir(dataFolder).mkpath(QStringLiteral("Layouts"));
    // Saved column filters of the stock sizes last for one run.
    MaterialSizeVisibilityFilter::clearSavedValues();
    ensureDefaultLayout(false);
}

LayoutManager::~LayoutManager() = default;

QString LayoutManager::layoutsFolder() const
{
    return d->layoutsFolder;
}

QString LayoutManager::fileOf(const QString& name) const
{
    return d->layoutsFolder + name + kSuffix;
}

QStringList LayoutManager::getLayouts() const
{
    QStringList names;
    const QFileInfoList files = QDir(d->layoutsFolder)
                                    .entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files,
                                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files)
        names << file.fileName().chopped(kSuffix.size());
    return names;
}

QString LayoutManager::getCurrentLayout() const
{
    return d->currentLayout;
}

void LayoutManager::setCurrentLayout(const QString& name)
{
    if (!getLayouts().contains(name))
        return;
    d->currentLayout = name;
    setWorkspaceSetting(name);
    emit layoutsChanged();
}

bool LayoutManager::isDefaultLayout() const
{
    return d->currentLayout == DEFAULT_LAYOUT;
}

int LayoutManager::versionOf(const QString& name)
{
    return name == DEFAULT_LAYOUT ? kDefaultLayoutVersion : 0;
}

QString LayoutManager::nameRefusal(const QString& name, const QStringList& existing)
{
    if (name.isEmpty())
        return tr("Enter a name!");
    if (holdsSeparator(name))
        return tr("A name cannot hold / or \\!");
    if (name.startsWith(QLatin1Char('.')))
        return tr("A name cannot begin with a dot!");
    if (name.contains(QStringLiteral("..")))
        return tr("A name cannot hold \"..\"!");
    if (existing.contains(name, Qt::CaseInsensitive))
        return tr("Name already used!");
    return {};
}

bool LayoutManager::saveLayout(QMainWindow* window, const QString& name, int version)
{
    if (window->objectName().isEmpty() || !nameRefusal(name, {}).isEmpty())
        return false;
    const bool existed = QFile::exists(fileOf(name));
    QSettings file(fileOf(name), QSettings::IniFormat);
    saveWindow(file, window, version);
    for (QMainWindow* inner : window->findChildren<QMainWindow*>())
        if (!inner->objectName().isEmpty())
            saveWindow(file, inner, version);
    for (AutoHideDockWidget* dock : window->findChildren<AutoHideDockWidget*>()) {
        if (dock->objectName().isEmpty())
            continue;
        file.beginGroup(dock->objectName());
        file.setValue(kStateKey, dock->state());
        file.endGroup();
    }
    for (QWidget* layout : viewLayoutsOf(window)) {
        file.beginGroup(layout->objectName());
        file.beginWriteArray(kViewTypes, kViewTypeCount);
        file.endArray();
        file.endGroup();
    }
    if (IMainViewProject* mainView = findMainView(window))
        file.setValue(kViewsGroup + QLatin1Char('/') + kViewsKey, mainView->numberOfViews());
    else
        qWarning() << Q_FUNC_INFO << "unable to find MainViewProject!";
    file.sync();
    if (file.status() != QSettings::NoError)
        return false;
    if (!existed)
        emit layoutsChanged();
    return true;
}

bool LayoutManager::saveCurrentLayout(QMainWindow* window)
{
    return saveLayout(window, d->currentLayout, 0);
}

bool LayoutManager::loadLayout(QMainWindow* window, const QString& name, int version)
{
    if (window->objectName().isEmpty() || holdsSeparator(name))
        return false;
    QSettings file(fileOf(name), QSettings::IniFormat);
    if (!restoreWindow(file, window, version))
        return false;
    for (AutoHideDockWidget* dock : window->findChildren<AutoHideDockWidget*>())
        dock->setState(file.value(dock->objectName() + QLatin1Char('/') + kStateKey, AutoHideDockWidget::AutoHidden)
                           .toInt());
    for (QMainWindow* inner : window->findChildren<QMainWindow*>())
        if (!inner->objectName().isEmpty())
            restoreWindow(file, inner, version);
    if (IMainViewProject* mainView = findMainView(window))
        mainView->setViewNum(file.value(kViewsGroup + QLatin1Char('/') + kViewsKey, kViewsWithoutSetting).toInt());
    else
        qWarning() << Q_FUNC_INFO << "unable to find MainViewProject!";
    return true;
}

void LayoutManager::deleteLayout(const QString& name)
{
    if (holdsSeparator(name))
        return;
    QFile::remove(fileOf(name));
    if (d->currentLayout == name)
        d->currentLayout = DEFAULT_LAYOUT;
    emit layoutsChanged();
}

void LayoutManager::ensureDefaultLayout(bool force)
{
    const QString file = fileOf(DEFAULT_LAYOUT);
    if (!force && QFile::exists(file))
        return;
    // Written over in one step: a failed copy leaves the earlier default layout in place.
    QString reason;
    if (FileReplacement::copy(kDefaultResource, file, reason))
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    else
        qWarning().noquote() << "The default layout could not be written to" << file << reason;
}

void LayoutManager::restoreWorkspace(QMainWindow* window)
{
    QString name = workspaceSetting();
    if (!loadLayout(window, name, versionOf(name))) {
        if (!loadLayout(window, DEFAULT_LAYOUT, kDefaultLayoutVersion)) {
            ensureDefaultLayout(true);
            loadLayout(window, DEFAULT_LAYOUT, kDefaultLayoutVersion);
        }
        name = DEFAULT_LAYOUT;
        setWorkspaceSetting(name);
    }
    setCurrentLayout(name);
}
