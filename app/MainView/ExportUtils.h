#pragma once

#include <QString>

#include <map>
#include <string>

class CProject;
class GraphicsHolder;
class IModel;
class QWidget;

namespace render {
class OgreView;
}

// Exports the current project as a 3D PDF from the user's side: offers the hidden boards for
// showing, asks for the file, has a main view write the scene into a private folder, runs the
// converter there and reports the outcome.
class ExportUtils
{
public:
    // Texture file (absolute, UTF-8) by material texture path (UTF-8).
    using TextureFiles = std::map<std::string, std::string>;
    // Item name by render-object id; -1 for items without a render object.
    using ItemNames = std::map<int, std::string>;

    // parent: the window the dialogs belong to; not owned.
    explicit ExportUtils(QWidget* parent);
    ~ExportUtils();
    ExportUtils(const ExportUtils&) = delete;
    ExportUtils& operator=(const ExportUtils&) = delete;

    void exportPdf();

    // The project's name as a file in the user's documents folder.
    static QString defaultFile(const std::string& projectName);
    // The file with ".pdf" appended unless it ends so in any letter case.
    static QString withPdfExtension(const QString& file);
    // Materials without a texture path are left out.
    static TextureFiles textureFiles(IModel& model);
    // The first name entered under an id stays.
    static ItemNames itemNames(const CProject& project, const GraphicsHolder& registry);

private:
    // False when the user cancelled the hidden-boards dialog.
    bool offerHiddenBoards();
    static render::OgreView* sceneView();
    QString askFile(const CProject& project) const;
    // reason: why the finished PDF could not be written over the file, when that failed.
    bool convert(const QString& file, render::OgreView& view, IModel& model, const CProject& project,
                 QString& reason) const;

    QWidget* m_parent;
};
