#pragma once

class QFrame;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

// The building blocks of the panels' layouts.
namespace PanelSections {

// A sunken horizontal line between two sections.
QFrame* line(QWidget* parent, const char* objectName);
// A folding section added to the panel's layout, starting open or closed; returns its page.
QWidget* foldout(QVBoxLayout* panelLayout, const char* objectName, const char* pageName, const QString& title,
                 bool open);
// A push button styled as one of a section's plain text actions.
QPushButton* tertiaryButton(QWidget* page, const char* objectName, const QString& text);

} // namespace PanelSections
